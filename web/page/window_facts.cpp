// Prints, as JSON, what the page takes from the window: its controls (place, kind, pictures, mouse
// pointer), the page's grey, the window's font faces, the Tab order, the About window, the help
// box's opening lines, the hover texts, the About window's lines, the style list with its pictures
// and the bytes of the start-up page. The page build runs it and writes the answer into the page.
#include <cstdint>
#include <cstdio>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/inscriber_session.h"
#include "app/result_handover.h"
#include "catalog/styles.h"
#include "web/binding/collected_output.h"
#include "window_model/about_window_layout.h"
#include "window_model/main_window_layout.h"
#include "window_model/reading_font_choice.h"
#include "window_model/style_list_items.h"
#include "window_model/window_font_faces.h"
#include "window_model/window_tab_order.h"
#include "window_model/window_texts.h"

namespace {

std::string JsonString(std::string_view text) {
  std::string quoted = "\"";
  for (const char character : text) {
    switch (character) {
      case '"':
        quoted += "\\\"";
        break;
      case '\\':
        quoted += "\\\\";
        break;
      case '\n':
        quoted += "\\n";
        break;
      default:
        quoted += character;
    }
  }
  return quoted + "\"";
}

// The items' JSON between the brackets, separated by commas.
template <typename Items, typename ItemJson>
std::string JsonJoined(char open, const Items& items, ItemJson itemJson, char close) {
  std::string json(1, open);
  for (const auto& item : items) {
    if (json.size() > 1) json += ',';
    json += itemJson(item);
  }
  return json + close;
}

std::string RectJson(const inscriber::PixelRect& rect) {
  return "[" + std::to_string(rect.left) + "," + std::to_string(rect.top) + "," +
         std::to_string(rect.width) + "," + std::to_string(rect.height) + "]";
}

std::string SizeJson(const inscriber::PixelSize& size) {
  return "[" + std::to_string(size.width) + "," + std::to_string(size.height) + "]";
}

const char* KindName(inscriber::ControlKind kind) {
  switch (kind) {
    case inscriber::ControlKind::kPicture:
      return "picture";
    case inscriber::ControlKind::kPictureButton:
      return "pictureButton";
    case inscriber::ControlKind::kText:
      return "text";
    case inscriber::ControlKind::kPreview:
      return "preview";
    case inscriber::ControlKind::kFrameStrip:
      return "frameStrip";
    case inscriber::ControlKind::kLabel:
      return "label";
  }
  return "";
}

// A control's row: its key (the page's element id), place, kind, mouse pointer and pictures.
std::string ControlJson(const inscriber::ControlPlace& control) {
  std::string json =
      "{\"key\":" + JsonString(inscriber::ControlKey(control.role)) +
      ",\"onPage\":" + (inscriber::PageHasElementFor(control.role) ? "true" : "false") +
      ",\"place\":" + RectJson(control.geometry) +
      ",\"kind\":" + JsonString(KindName(control.kind)) +
      ",\"pointer\":" + JsonString(control.pointer == inscriber::Pointer::kHand ? "hand" : "own");
  if (control.picture != nullptr) {
    json += ",\"picture\":" + JsonString(control.picture) + ",\"stretched\":" +
            (control.fit == inscriber::PictureFit::kStretchToControl ? "true" : "false");
  }
  if (const inscriber::ButtonPictures& faces = control.buttonPictures; faces.passive != nullptr) {
    json += ",\"buttonPictures\":{\"passive\":" + JsonString(faces.passive) +
            ",\"active\":" + JsonString(faces.active) + ",\"pushed\":" + JsonString(faces.pushed) +
            "}";
  }
  return json + "}";
}

// Each control of the layout table in its order.
std::string ControlsJson() {
  return JsonJoined('[', inscriber::MainWindowLayout(), ControlJson, ']');
}

std::string FaceJson(const inscriber::FontFace& face) {
  return "{\"family\":" + JsonString(face.family) +
         ",\"pixelHeight\":" + std::to_string(face.pixelHeight) +
         ",\"bold\":" + (face.bold ? "true" : "false") + "}";
}

// The window's faces, the one of other scales first, as a page names the faces it would rather
// have first, and the About window's bold face.
std::string FacesJson() {
  return "{\"window\":[" + FaceJson(inscriber::WindowFace(false)) + "," +
         FaceJson(inscriber::WindowFace(true)) +
         "],\"bold\":" + FaceJson(inscriber::WindowBoldFace()) + "}";
}

std::string AboutJson() {
  return "{\"size\":" + SizeJson(inscriber::kAboutWindowSize) +
         ",\"background\":" + ControlJson(inscriber::kAboutBackground) +
         ",\"picture\":" + ControlJson(inscriber::kAboutPicture) +
         ",\"textBox\":" + ControlJson(inscriber::kAboutTextBox) + "}";
}

std::string PageGreyJson() {
  char colour[8];
  std::snprintf(colour, sizeof colour, "#%06x", inscriber::kPageGrey);
  return JsonString(colour);
}

std::string LinesJson(const std::vector<std::string>& lines) {
  return JsonJoined('[', lines, JsonString, ']');
}

std::string HoverTextsJson() {
  return JsonJoined(
      '{', inscriber::HoverTexts(),
      [](const inscriber::HoverText& hover) {
        return JsonString(inscriber::ControlKey(hover.role)) + ":" + JsonString(hover.text);
      },
      '}');
}

// A made picture: its size and its pixels, six hexadecimal digits RRGGBB each, rows top first.
std::string PictureJson(const inscriber::PixelImage& picture) {
  std::string pixels;
  pixels.reserve(picture.pixels.size() * 6);
  char digits[7];
  for (const std::uint32_t pixel : picture.pixels) {
    std::snprintf(digits, sizeof digits, "%06x", static_cast<unsigned>(pixel & 0xFFFFFF));
    pixels += digits;
  }
  return "{\"width\":" + std::to_string(picture.width) +
         ",\"height\":" + std::to_string(picture.height) + ",\"pixels\":\"" + pixels + "\"}";
}

// The session's style list in its order, the item's place being the session's style index: each
// style's name, its name in the list, whether it draws lines of box-drawing characters, and the
// drawn picture's file or the made picture.
std::string StylesJson(std::span<const inscriber::Style> styles) {
  const std::vector<inscriber::StyleListItem> items = inscriber::StyleListItems(styles);
  std::string json = "[";
  for (std::size_t index = 0; index < styles.size(); ++index) {
    const inscriber::StyleListItem& item = items[index];
    if (index > 0) json += ',';
    json += "{\"name\":" + JsonString(styles[index].name) +
            ",\"displayName\":" + JsonString(item.name) +
            ",\"drawsLines\":" + (styles[index].drawing->DrawsLines() ? "true" : "false");
    json += item.pictureFile.empty() ? ",\"picture\":" + PictureJson(item.picture)
                                     : ",\"pictureFile\":" + JsonString(item.pictureFile);
    json += '}';
  }
  return json + ']';
}

// The reading-font choice's items: the item's text, and for a font its id and the CSS font a
// reader's page sets it in ("любой" is read as the preview page reads it).
std::string ReadingFontsJson() {
  const std::vector<std::string> items = inscriber::ReadingFontChoiceItems();
  std::string json = "[";
  for (std::size_t item = 0; item < items.size(); ++item) {
    const auto* font = inscriber::ReadingFontOfItem(static_cast<int>(item));
    if (item > 0) json += ',';
    json += "{\"text\":" + JsonString(items[item]);
    if (font != nullptr) {
      // The family is the name without its size: "Open Sans 13 px" is Open Sans.
      const std::string name(font->name);
      const std::string family = name.substr(0, name.rfind(' ', name.rfind(' ') - 1));
      char css[96];
      std::snprintf(css, sizeof css, "%gpx", font->sizePx);
      json += ",\"id\":" + JsonString(std::string(font->id)) + ",\"family\":" + JsonString(family) +
              ",\"size\":" + JsonString(css);
      std::snprintf(css, sizeof css, "%gpx", font->letterSpacingPx);
      json += ",\"letterSpacing\":" + JsonString(css);
    }
    json += '}';
  }
  return json + ']';
}

// The page the window shows at start-up, as the session makes it, as a list of byte values; and the
// session's style list.
struct SessionFacts {
  std::string startPage;
  std::string styles;
};

SessionFacts SessionJson() {
  inscriber::web::CollectedPageView view;
  inscriber::web::CollectedClipboard clipboard;
  inscriber::ResultHandover handover("/tmp", view, clipboard);
  inscriber::InscriberSession session(handover);
  session.Start();
  return {JsonJoined(
              '[', view.shown.value_or(""),
              [](char byte) { return std::to_string(static_cast<unsigned char>(byte)); }, ']'),
          StylesJson(session.StyleList())};
}

}  // namespace

int main() {
  const inscriber::PixelSize window = inscriber::kMainWindowSize;
  const SessionFacts session = SessionJson();
  const std::string json =
      "{\"window\":" + SizeJson(window) + ",\"controls\":" + ControlsJson() +
      ",\"pageGrey\":" + PageGreyJson() + ",\"faces\":" + FacesJson() + ",\"tabOrder\":" +
      JsonJoined(
          '[', inscriber::TabOrder(inscriber::FrontEnd::kPage),
          [](inscriber::ControlRole role) { return JsonString(inscriber::ControlKey(role)); },
          ']') +
      ",\"about\":" + AboutJson() +
      ",\"stylePictureSize\":" + std::to_string(inscriber::kStylePictureSize) +
      ",\"openingLines\":" + LinesJson(inscriber::OpeningHelpLines()) +
      ",\"aboutLines\":" + LinesJson(inscriber::AboutLines()) +
      ",\"hoverTexts\":" + HoverTextsJson() + ",\"readingFonts\":" + ReadingFontsJson() +
      ",\"styles\":" + session.styles + ",\"startPage\":" + session.startPage + "}\n";
  std::fputs(json.c_str(), stdout);
  return 0;
}
