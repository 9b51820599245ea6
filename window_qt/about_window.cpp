// Building the About window.
#include "about_window.h"

#include <QFrame>
#include <QPlainTextEdit>

#include "about_window_layout.h"
#include "built_in_resources.h"
#include "bundled_fonts.h"
#include "focus_marker.h"
#include "picture_control.h"
#include "qt_conversions.h"
#include "qt_window_centring.h"
#include "window_texts.h"

namespace inscriber {
namespace {

QPlainTextEdit* MakeWalletBox(QWidget* parent) {
  auto* box = new QPlainTextEdit(parent);
  box->setObjectName(QString::fromLatin1(kAboutTextBox.name));
  box->setGeometry(ToQRect(kAboutTextBox.geometry));
  box->setReadOnly(true);
  // Read-only, yet the lines can be selected and copied.
  box->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  box->setFrameShape(QFrame::NoFrame);
  box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  box->document()->setDocumentMargin(1);
  box->setFont(WindowBoldFont());
  QPalette palette = box->palette();
  palette.setColor(QPalette::Base, QColor::fromRgb(kPageGrey));
  box->setPalette(palette);
  box->setPlainText(JoinLines(AboutLines()));
  return box;
}

}  // namespace

AboutWindow::AboutWindow(QWidget* owner) : QDialog(owner, Qt::Dialog | Qt::FramelessWindowHint) {
  setObjectName(QStringLiteral("Form2"));
  setModal(true);
  setFont(WindowFont());
  setFixedSize(ToQSize(kAboutWindowSize));

  auto picture = [this](const ControlPlace& row) {
    auto* control = new PictureControl(PictureResource(row.picture), row.fit, this);
    control->setObjectName(QString::fromLatin1(row.name));
    control->setGeometry(ToQRect(row.geometry));
    return control;
  };
  picture(kAboutBackground);
  PictureControl* aboutPicture = picture(kAboutPicture);
  connect(aboutPicture, &PictureControl::clicked, this, &QDialog::accept);

  QPlainTextEdit* walletBox = MakeWalletBox(this);
  new FocusMarker(*this);
  walletBox->setFocus();
}

void AboutWindow::showEvent(QShowEvent* event) {
  CentreOnPrimaryScreen(*this);
  QDialog::showEvent(event);
}

}  // namespace inscriber
