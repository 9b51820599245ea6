// Prints, as JSON, what the page takes from the window: the layout table, the help box's opening
// lines, the hover texts, the About window's lines, the style list and the bytes of the start-up
// page. The page build runs it and writes the answer into the page.
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "collected_output.h"
#include "inscriber_session.h"
#include "main_window_layout.h"
#include "result_handover.h"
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

std::string StylesJson() {
  return JsonJoined(
      '[', inscription::Styles(),
      [](const inscription::Style& style) {
        return "{\"name\":" + JsonString(style.name) +
               ",\"displayName\":" + JsonString(style.displayName) + "}";
      },
      ']');
}

// The page the window shows at start-up, as the session makes it, as a list of byte values.
std::string StartPageJson() {
  inscriber::web::CollectedPageView view;
  inscriber::web::CollectedClipboard clipboard;
  inscription::ResultHandover handover("/tmp", view, clipboard);
  inscription::InscriberSession session(handover);
  session.Start();
  return JsonJoined(
      '[', view.shown.value_or(""),
      [](char byte) { return std::to_string(static_cast<unsigned char>(byte)); }, ']');
}

}  // namespace

int main() {
  const inscriber::PixelSize window = inscriber::kMainWindowSize;
  const std::string json = "{\"window\":[" + std::to_string(window.width) + "," +
                           std::to_string(window.height) + "],\"layout\":" + LayoutJson() +
                           ",\"openingLines\":" + LinesJson(inscriber::OpeningHelpLines()) +
                           ",\"aboutLines\":" + LinesJson(inscriber::AboutLines()) +
                           ",\"hoverTexts\":" + HoverTextsJson() + ",\"styles\":" + StylesJson() +
                           ",\"startPage\":" + StartPageJson() + "}\n";
  std::fputs(json.c_str(), stdout);
  return 0;
}
