// Writing what a view draws to a file: its surface's pixels as PNG, or its
// drawing calls as SVG. Files are written whole or not at all: the bytes go
// to a temporary file in the same folder, which is renamed over the target
// only once every write to it succeeded. Which view, which calls and which
// name are the caller's.
//
// Both writers return B_OK; B_ERROR with error set to the system's reason
// ("No space left on device"), the old file as it was and no temporary file
// left; or B_NOT_A_REGULAR_FILE when the name (or the target of its symbolic
// link) is a folder, a FIFO, a device or a socket, which are never replaced
// (nothing is written, error is left alone: the caller says "<name> is not a
// regular file."). A symbolic link to a regular file replaces its target.
// B_CANCELED: the application ended during the write; the old file is as it
// was and the temporary gone. The temporary is ".tarvex-XXXXXX.part", locked
// while written; a save removes those a killed program left in its folder.
#pragma once

#include <memory>
#include <string>

#include "platform/SupportDefs.h"

class BView;
namespace BPrivate {
struct VectorCapture;
}

// The pixels view holds now, at the screen's density, as a PNG file.
status_t WriteViewPng(BView* view, const char* path, std::string* error);

// Turns every drawing call view receives from construction to WriteSvg into
// vector shapes and text, drawn with the same pens and fonts as on the
// surface. Meant for a view outside any window, drawn for the purpose.
// Straight lines drawn one after another in one colour become one path (a
// curve's segments one subpath), and a path drawn again exactly as before
// is written once. title is the file's title (what the drawing shows, for
// screen readers and file browsers); the view's name when none is given.
class BVectorCapture {
public:
  explicit BVectorCapture(BView* view, const char* title = nullptr);
  ~BVectorCapture();

  BVectorCapture(const BVectorCapture&) = delete;
  BVectorCapture& operator=(const BVectorCapture&) = delete;

  // Ends the capture and writes the SVG file; later calls fail.
  status_t WriteSvg(const char* path, std::string* error);
  // Ends the capture and gives the SVG's text, for a document that embeds
  // the drawing; later calls give "".
  std::string TakeSvg();

private:
  BView* fView;
  std::unique_ptr<BPrivate::VectorCapture> fCapture;
};
