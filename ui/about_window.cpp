// Building the About window.
#include "about_window.h"

#include <QFrame>
#include <QPlainTextEdit>

#include "bundled_fonts.h"
#include "help_texts.h"
#include "main_window_layout.h"
#include "picture_control.h"
#include "window_centring.h"

namespace inscriber {
namespace {

QPlainTextEdit* MakeWalletBox(QWidget* parent) {
  auto* box = new QPlainTextEdit(parent);
  box->setObjectName(QStringLiteral("Memo1"));
  box->setGeometry(25, 247, 417, 45);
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
  box->setPlainText(WalletLines().join(QLatin1Char('\n')));
  return box;
}

}  // namespace

AboutWindow::AboutWindow(QWidget* owner) : QDialog(owner, Qt::Dialog | Qt::FramelessWindowHint) {
  setObjectName(QStringLiteral("Form2"));
  setModal(true);
  setFont(WindowFont());
  setFixedSize(kAboutWindowSize);

  auto* background = new PictureControl(QStringLiteral(":/pictures/about_background.png"),
                                        PictureControl::Fit::kStretchToControl, this);
  background->setObjectName(QStringLiteral("Image2"));
  background->setGeometry(0, 0, 651, 500);

  auto* aboutPicture = new PictureControl(QStringLiteral(":/pictures/about_picture.jpg"),
                                          PictureControl::Fit::kCutToControl, this);
  aboutPicture->setObjectName(QStringLiteral("Image1"));
  aboutPicture->setGeometry(QRect(QPoint(0, 0), kAboutPictureSize));
  connect(aboutPicture, &PictureControl::clicked, this, &QDialog::accept);

  QPlainTextEdit* walletBox = MakeWalletBox(this);
  walletBox->setFocus();
}

void AboutWindow::showEvent(QShowEvent* event) {
  CentreOnPrimaryScreen(*this);
  QDialog::showEvent(event);
}

}  // namespace inscriber
