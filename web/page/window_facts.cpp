// Prints, as JSON, what the page takes from the window: the layout table, the help box's opening
// lines, the hover texts, the About window's lines, the style list and the bytes of the start-up
// page. The page build runs it
// and writes the answer into the page.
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

std::string LayoutJson() {
  std::string json = "{";
  for (const inscriber::ControlPlace& place : inscriber::MainWindowLayout()) {
    const inscriber::PixelRect& rect = place.geometry;
    if (json.size() > 1) json += ",";
    json += JsonString(place.name) + ":[" + std::to_string(rect.left) + "," +
            std::to_string(rect.top) + "," + std::to_string(rect.width) + "," +
            std::to_string(rect.height) + "]";
  }
  return json + "}";
}

std::string LinesJson(const std::vector<std::string>& lines) {
  std::string json = "[";
  for (const std::string& line : lines) {
    if (json.size() > 1) json += ",";
    json += JsonString(line);
  }
  return json + "]";
}

std::string HoverTextsJson() {
  std::string json = "{";
  for (const inscriber::HoverText& hover : inscriber::HoverTexts()) {
    if (json.size() > 1) json += ",";
    json += JsonString(hover.controlName) + ":" + JsonString(hover.text);
  }
  return json + "}";
}

std::string StylesJson() {
  std::string json = "[";
  for (const inscription::Style& style : inscription::Styles()) {
    if (json.size() > 1) json += ",";
    json += "{\"name\":" + JsonString(style.name) +
            ",\"displayName\":" + JsonString(style.displayName) + "}";
  }
  return json + "]";
}

// The page the window shows at start-up, as the session makes it, as a list of byte values.
std::string StartPageJson() {
  inscriber::web::CollectedPageView view;
  inscriber::web::CollectedClipboard clipboard;
  inscription::ResultHandover handover("/tmp", view, clipboard);
  inscription::InscriberSession session(handover);
  session.Start();
  std::string json = "[";
  for (const char byte : view.shown.value_or("")) {
    if (json.size() > 1) json += ",";
    json += std::to_string(static_cast<unsigned char>(byte));
  }
  return json + "]";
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
