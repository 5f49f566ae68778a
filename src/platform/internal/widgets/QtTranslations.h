// Qt's own words in the user's language (LANGUAGE first, as for the
// program's texts): a dialog's buttons and column titles, the key names in a
// menu ("Strg+S"). Loaded the first time something shows them, so that
// starting the program costs nothing for them. GUI thread. Kit-internal.
#pragma once

namespace BPrivate {

void LoadQtTranslations();

}  // namespace BPrivate
