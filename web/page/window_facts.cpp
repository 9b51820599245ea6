// Prints, as JSON, what the page takes from the window: the layout table, the help box's opening
// lines, the hover texts, the About window's lines, the style list with its pictures and the bytes
// of the start-up page. The page build runs it and writes the answer into the page.
#include <cstdint>
#include <cstdio>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "collected_output.h"
#include "inscriber_session.h"
#include "main_window_layout.h"
#include "result_handover.h"
#include "style_list_items.h"
#include "styles.h"
#include "window_texts.h"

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

std::string LayoutJson() {
  return JsonJoined(
      '{', inscriber::MainWindowLayout(),
      [](const inscriber::ControlPlace& place) {
        const inscriber::PixelRect& rect = place.geometry;
        return JsonString(place.name) + ":[" + std::to_string(rect.left) + "," +
               std::to_string(rect.top) + "," + std::to_string(rect.width) + "," +
               std::to_string(rect.height) + "]";
      },
      '}');
}

std::string LinesJson(const std::vector<std::string>& lines) {
  return JsonJoined('[', lines, JsonString, ']');
}

std::string HoverTextsJson() {
  return JsonJoined(
      '{', inscriber::HoverTexts(),
      [](const inscriber::HoverText& hover) {
        return JsonString(hover.controlName) + ":" + JsonString(hover.text);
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
std::string StylesJson(std::span<const inscription::Style> styles) {
  const std::vector<inscriber::StyleListItem> items = inscriber::StyleListItems(styles);
  std::string json = "[";
  for (std::size_t index = 0; index < styles.size(); ++index) {
    const inscriber::StyleListItem& item = items[index];
    if (index > 0) json += ',';
    json += "{\"name\":" + JsonString(styles[index].name) +
            ",\"displayName\":" + JsonString(item.name) +
            ",\"drawsLines\":" + (styles[index].drawing->drawsLines() ? "true" : "false");
    json += item.pictureFile.empty() ? ",\"picture\":" + PictureJson(item.picture)
                                     : ",\"pictureFile\":" + JsonString(item.pictureFile);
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
  inscription::ResultHandover handover("/tmp", view, clipboard);
  inscription::InscriberSession session(handover);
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
  const std::string json = "{\"window\":[" + std::to_string(window.width) + "," +
                           std::to_string(window.height) + "],\"layout\":" + LayoutJson() +
                           ",\"openingLines\":" + LinesJson(inscriber::OpeningHelpLines()) +
                           ",\"aboutLines\":" + LinesJson(inscriber::AboutLines()) +
                           ",\"hoverTexts\":" + HoverTextsJson() + ",\"styles\":" + session.styles +
                           ",\"startPage\":" + session.startPage + "}\n";
  std::fputs(json.c_str(), stdout);
  return 0;
}
