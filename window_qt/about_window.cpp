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
  box->setObjectName(QStringLiteral("Memo1"));
  box->setGeometry(ToQRect(kAboutTextBoxPlace));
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

  auto* background = new PictureControl(PictureResource(kAboutBackgroundPicture),
                                        PictureControl::Fit::kStretchToControl, this);
  background->setObjectName(QStringLiteral("Image2"));
  background->setGeometry(ToQRect(kAboutBackgroundPlace));

  auto* aboutPicture =
      new PictureControl(PictureResource(kAboutPicture), PictureControl::Fit::kCutToControl, this);
  aboutPicture->setObjectName(QStringLiteral("Image1"));
  aboutPicture->setGeometry(ToQRect(kAboutPicturePlace));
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
