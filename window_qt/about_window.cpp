// Building the About window.
#include "window_qt/about_window.h"

#include <QFrame>
#include <QPlainTextEdit>

#include "window_model/about_window_layout.h"
#include "window_model/window_texts.h"
#include "window_qt/built_in_resources.h"
#include "window_qt/bundled_fonts.h"
#include "window_qt/focus_marker.h"
#include "window_qt/picture_control.h"
#include "window_qt/qt_conversions.h"
#include "window_qt/qt_window_centring.h"

namespace inscriber {
// Builds the About window completely in its constructor: a background picture, a picture that
// closes the dialog, a read-only text box and a focus marker. Places and sizes come from the
// about_window_layout constants, and the text from AboutLines. Each child is parented to the
// dialog, which deletes it.
inline namespace qt {
namespace {

QPlainTextEdit* MakeWalletBox(QWidget* parent) {
  auto* box = new QPlainTextEdit(parent);
  box->setObjectName(QString::fromLatin1(ControlKey(kAboutTextBox.role)));
  box->setGeometry(ToQRect(kAboutTextBox.geometry));
  box->setReadOnly(true);
  // Read-only, yet the lines can be selected and copied.
  box->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  box->setFrameShape(QFrame::NoFrame);
  box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  box->document()->setDocumentMargin(1);
  box->setFont(WindowBoldFont());
  // Base is the palette role a text box fills its background with, so the box takes the page's
  // grey instead of the default colour.
  QPalette palette = box->palette();
  palette.setColor(QPalette::Base, QColor::fromRgb(kPageGrey));
  box->setPalette(palette);
  box->setPlainText(JoinLines(AboutLines()));
  return box;
}

}  // namespace

AboutWindow::AboutWindow(QWidget* owner) : QDialog(owner, Qt::Dialog | Qt::FramelessWindowHint) {
  setObjectName(QStringLiteral("about-window"));
  setModal(true);
  setFont(WindowFont());
  setFixedSize(ToQSize(kAboutWindowSize));

  // Each picture becomes a child of the dialog, and later siblings are stacked above earlier ones,
  // so the background has to be made first or it would cover the others.
  auto picture = [this](const ControlPlace& row) {
    auto* control = new PictureControl(PictureResource(row.picture), row.fit, this);
    control->setObjectName(QString::fromLatin1(ControlKey(row.role)));
    control->setGeometry(ToQRect(row.geometry));
    return control;
  };
  picture(kAboutBackground);
  PictureControl* aboutPicture = picture(kAboutPicture);
  connect(aboutPicture, &PictureControl::Clicked, this, &QDialog::accept);

  QPlainTextEdit* walletBox = MakeWalletBox(this);
  new FocusMarker(*this);
  // The window is not shown yet; Qt remembers this choice and gives the box the focus once the
  // window becomes active.
  walletBox->setFocus();
}

void AboutWindow::showEvent(QShowEvent* event) {
  CentreOnPrimaryScreen(*this);
  QDialog::showEvent(event);
}

}  // namespace qt
}  // namespace inscriber
