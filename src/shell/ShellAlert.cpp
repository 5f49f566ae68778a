#include "shell/ShellAlert.h"

#include "platform/Alert.h"
#include "platform/Locale.h"

void ShowShellAlert(ShellAlertKind kind, const char* titleKey, const std::string& text,
                    const char* buttonKey)
{
  const bool note = kind == ShellAlertKind::kFixedWidthNote;
  BAlert* alert = new BAlert(be_locale->GetString(titleKey), text.c_str(),
                             be_locale->GetString(buttonKey), nullptr, nullptr, B_WIDTH_AS_USUAL,
                             B_OFFSET_SPACING, note ? B_INFO_ALERT : B_WARNING_ALERT);
  if (note)
    alert->TextView()->SetFontAndColor(be_fixed_font, B_FONT_ALL);
  alert->Go();
}
