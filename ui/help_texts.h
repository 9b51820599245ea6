// The texts of the help box: its four opening lines and the text each control shows when the mouse
// moves over it.
#pragma once

#include <QString>
#include <QStringList>
#include <span>

namespace inscriber {

// The site the inscriptions are made for.
inline constexpr const char* kSiteDomain = "vk.com";

// The help box's lines at start-up; the last is the maker's web address.
QStringList OpeningHelpLines();

struct HoverText {
  const char* controlName;  // the control's objectName
  QString text;
};

// The eleven controls with a hover text; no other control has one.
std::span<const HoverText> HoverTexts();

// The About window's three lines, one payment-wallet identifier each.
QStringList WalletLines();

}  // namespace inscriber
