// The SVG drawings of the four alert icons (src/platform/icons), as the build
// embeds them: each a whole SVG document, 32 units square. Rendering them is
// AlertIcons'.
// Kit-internal (namespace BPrivate).
#pragma once

namespace BPrivate {

extern const char kWarningIconSvg[];
extern const char kInformationIconSvg[];
extern const char kQuestionIconSvg[];
extern const char kCriticalIconSvg[];

}  // namespace BPrivate
