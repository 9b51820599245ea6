// Building the main window from its layout table and wiring its controls.
#include "window_qt/main_window.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <limits>

#include "engine/unicode_text.h"
#include "window_model/main_window_layout.h"
#include "window_model/window_actions.h"
#include "window_model/window_tab_order.h"
#include "window_model/window_texts.h"
#include "window_qt/about_window.h"
#include "window_qt/after_first_paint.h"
#include "window_qt/built_in_resources.h"
#include "window_qt/bundled_fonts.h"
#include "window_qt/error_reporter.h"
#include "window_qt/first_paint_report.h"
#include "window_qt/focus_marker.h"
#include "window_qt/hover_help.h"
#include "window_qt/picture_control.h"
#include "window_qt/preview_view.h"
#include "window_qt/qt_conversions.h"
#include "window_qt/qt_window_centring.h"
#include "window_qt/style_list_view.h"
#include "window_qt/three_state_picture_button.h"
#include "window_qt/window_dragger.h"

namespace inscriber {
// Builds the window by walking the layout table, then joins its controls to the session, the help
// box and the background runs. Place names each control by its role, and ControlOf finds it again
// by that name, so tab order, hover help and focus work from roles alone. Construction runs in a
// fixed order: controls first, since the handover needs the preview, then the session on that
// handover, and the signal wiring and runs after both. Afterwards a click or Enter reads the word
// and style from the controls, passes them to the runs, and ShowWord brings the result back to the
// window.
inline namespace qt {
namespace {

// Returns the same pointer with its own type, so a maker can create and place a control in one
// expression. A control that skips this step has no object name, and ControlOf can't find it.
template <typename Control>
Control* Place(Control* control, const ControlPlace& row) {
  control->setObjectName(QString::fromLatin1(ControlKey(row.role)));
  control->setGeometry(ToQRect(row.geometry));
  if (row.pointer == Pointer::kHand) {
    control->setCursor(Qt::PointingHandCursor);
    // A list's items take the mouse in its viewport.
    if (auto* area = qobject_cast<QAbstractScrollArea*>(control)) {
      area->viewport()->setCursor(Qt::PointingHandCursor);
    }
  }
  if (row.kind == ControlKind::kText || row.kind == ControlKind::kLabel) {
    control->setFont(WindowFont());
  }
  return control;
}

// The site's grey behind a text control or a frame strip.
void PaintPageGrey(QWidget& control) {
  // Text controls and item views fill with Base, while a plain widget's automatic fill uses
  // Window. Setting both lets one function serve either kind.
  QPalette palette = control.palette();
  palette.setColor(QPalette::Base, QColor::fromRgb(kPageGrey));
  palette.setColor(QPalette::Window, QColor::fromRgb(kPageGrey));
  control.setPalette(palette);
  control.setAutoFillBackground(true);
}

QPixmap Picture(const char* name) {
  return QPixmap(PictureResource(name));
}

PictureControl* MakePicture(QWidget* parent, const ControlPlace& row) {
  return Place(new PictureControl(PictureResource(row.picture), row.fit, parent), row);
}

ThreeStatePictureButton* MakeButton(QWidget* parent, const ControlPlace& row) {
  const ButtonPictures& pictures = row.buttonPictures;
  return Place(new ThreeStatePictureButton(Picture(pictures.passive), Picture(pictures.active),
                                           Picture(pictures.pushed), parent),
               row);
}

void MakeFrameStrip(QWidget* parent, const ControlPlace& row) {
  auto* strip = Place(new QFrame(parent), row);
  strip->setFrameShape(QFrame::NoFrame);
  PaintPageGrey(*strip);
}

}  // namespace

// Reads only the style headers, then leaves the rest to the other constructor.
MainWindow::MainWindow(const std::filesystem::path& pageFolder, ErrorReporter& errors)
    : MainWindow(pageFolder, LoadAvailableStyles(StyleReading::kHeaders), errors) {}

MainWindow::MainWindow(const std::filesystem::path& pageFolder, AvailableStyles styles,
                       ErrorReporter& errors)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint),
      errors_(errors),
      styles_(std::move(styles)) {
  setObjectName(QStringLiteral("main-window"));
  setWindowTitle(QApplication::applicationName());
  setFont(WindowFont());
  setFixedSize(ToQSize(kMainWindowSize));
  BuildControls();
  // BuildControls has to come first, because preview_ is null until its table row is handled. The
  // session in turn needs this handover.
  handover_ = std::make_unique<inscriber::ResultHandover>(pageFolder, *preview_, clipboard_);
  session_ = std::make_unique<inscriber::InscriberSession>(*handover_, styles_.styles);
  wordEdit_->setText(QString::fromStdU32String(session_->Word()));
  ConnectChrome();
  AttachHoverHelp();
  new FocusMarker(*this);
  CentreOnPrimaryScreen(*this);
  runs_ = std::make_unique<BackgroundRuns>(
      *session_, errors_, threads_,
      BackgroundRuns::WindowSide{
          [this] { ShowWord(); },
          [this](bool busy) { busy ? setCursor(Qt::BusyCursor) : unsetCursor(); },
          // The clipboard's own conversion of a long text is done on the worker too.
          [this](const inscriber::PreparedRun& prepared) {
            clipboard_.PrepareText(prepared.clipboardText);
          }});
}

// Defaulted here and not in the header, where AboutWindow is only declared: the unique_ptr needs
// the complete type to delete it.
MainWindow::~MainWindow() = default;

// Every control of the layout table in its order, so that a later one stands above an earlier one.
void MainWindow::BuildControls() {
  for (const ControlPlace& row : MainWindowLayout()) {
    switch (row.kind) {
      case ControlKind::kPicture:
        MakePicture(this, row);
        break;
      case ControlKind::kPictureButton:
        MakeButton(this, row);
        break;
      case ControlKind::kFrameStrip:
        MakeFrameStrip(this, row);
        break;
      case ControlKind::kPreview:
      case ControlKind::kText:
      case ControlKind::kLabel:
        // These controls are reached through members of their own, so MakeOwnControl stores the
        // pointer and this line only names and positions the widget.
        Place(MakeOwnControl(row.role), row);
        break;
    }
  }
  // The frame strips lie over the browser control's edges: the view takes only the part they leave
  // visible, so the page's first pixel and its scroll bars are never hidden under them.
  preview_->setGeometry(ToQRect(PreviewVisibleArea()));
  // The lookup needs both the name and the class to match. A role that is absent from the table,
  // or built as another class, gives null here, and ConnectChrome uses these pointers unchecked.
  skin_ = ControlOf<PictureControl>(ControlRole::kSkin);
  aboutGlyph_ = ControlOf<PictureControl>(ControlRole::kAboutGlyph);
  minimiseGlyph_ = ControlOf<PictureControl>(ControlRole::kMinimiseGlyph);
  closeGlyph_ = ControlOf<PictureControl>(ControlRole::kCloseGlyph);
  banner_ = ControlOf<PictureControl>(ControlRole::kBanner);
  runButton_ = ControlOf<ThreeStatePictureButton>(ControlRole::kRunButton);
  copyButton_ = ControlOf<ThreeStatePictureButton>(ControlRole::kCopyButton);

  const std::vector<ControlRole> tabOrder = TabOrder(FrontEnd::kWindow);
  // Links neighbouring stops in order: roles A, B, C give the pairs A-B and B-C. Starting at 1
  // means a list of one or no roles makes no pair.
  for (std::size_t stop = 1; stop < tabOrder.size(); ++stop) {
    setTabOrder(ControlOf<QWidget>(tabOrder[stop - 1]), ControlOf<QWidget>(tabOrder[stop]));
  }
}

// Creates the control and keeps its pointer, leaving name and geometry to the caller. Any role
// without a branch ends at the help box, so a new text or label role needs a branch above it, or
// helpBox_ and helpLines_ are overwritten.
QWidget* MainWindow::MakeOwnControl(ControlRole role) {
  if (role == ControlRole::kPreview) return preview_ = new PreviewView(this);
  if (role == ControlRole::kStyleList) {
    styleList_ = new StyleListView(styles_.styles, this);
    PaintPageGrey(*styleList_);
    // The viewport is a separate widget covering the inside of the list, so it gets the grey as
    // well.
    PaintPageGrey(*styleList_->viewport());
    return styleList_;
  }
  if (role == ControlRole::kReadingFontChoice) return MakeReadingFontChoice();
  if (role == ControlRole::kShapeStatus) {
    shapeStatus_ = new QLabel(this);
    // Characters such as < in a status are shown as written, not read as markup.
    shapeStatus_->setTextFormat(Qt::PlainText);
    // Its text can be selected and copied, but it is no Tab stop.
    shapeStatus_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // Has to follow the interaction flags, because setting those also changes the label's focus
    // policy.
    shapeStatus_->setFocusPolicy(Qt::ClickFocus);
    QPalette palette = shapeStatus_->palette();
    palette.setColor(QPalette::WindowText, QColor::fromRgb(kTitleBarText));
    shapeStatus_->setPalette(palette);
    return shapeStatus_;
  }
  if (role == ControlRole::kWordBox) {
    wordEdit_ = new QLineEdit(this);
    wordEdit_->setFrame(false);
    // The word has no length limit of its own (a line edit stops at 32767 characters by default).
    wordEdit_->setMaxLength(std::numeric_limits<int>::max());
    PaintPageGrey(*wordEdit_);
    return wordEdit_;
  }
  helpBox_ = new QPlainTextEdit(this);
  helpBox_->setReadOnly(true);
  helpBox_->setFrameShape(QFrame::NoFrame);
  helpBox_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  helpBox_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  helpBox_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  helpBox_->document()->setDocumentMargin(1);
  PaintPageGrey(*helpBox_);
  PaintPageGrey(*helpBox_->viewport());
  // Only gathered here. ShowHelpLines writes the lines into the box later, once the hover help
  // exists.
  helpLines_ = OpeningHelpLines(styles_.problems);
  return helpBox_;
}

QWidget* MainWindow::MakeReadingFontChoice() {
  fontChoice_ = new QComboBox(this);
  for (const std::string& item : ReadingFontChoiceItems()) fontChoice_->addItem(ToQString(item));
  PaintPageGrey(*fontChoice_);
  // Connected after the items are added: the first item added to an empty combo box changes its
  // index, and ShowShape would then use session_ before it is made.
  connect(fontChoice_, &QComboBox::currentIndexChanged, this, [this](int item) {
    readingFont_.Choose(item);
    ShowShape();
  });
  return fontChoice_;
}

// Needs the session and the style list. With no style selected it passes on the index -1. The
// label gets the status cut to its width, and the tool tip keeps the whole of it.
void MainWindow::ShowShape() {
  const QString status =
      ToQString(readingFont_.Status(session_->StyleList(), styleList_->StyleIndex()));
  shapeStatus_->setToolTip(status);
  shapeStatus_->setText(
      shapeStatus_->fontMetrics().elidedText(status, Qt::ElideRight, shapeStatus_->width()));
}

void MainWindow::ConnectChrome() {
  // Selecting a style only refreshes the status line; rendering waits for Run or Enter.
  connect(styleList_, &QListWidget::itemSelectionChanged, this, &MainWindow::ShowShape);
  connect(runButton_, &ThreeStatePictureButton::Clicked, this, &MainWindow::RunSelectedStyle);
  connect(copyButton_, &ThreeStatePictureButton::Clicked, this, &MainWindow::CopySelectedStyle);
  // Enter and the keypad's Enter in the word box run, as people expect of a word box with Run.
  connect(wordEdit_, &QLineEdit::returnPressed, this, &MainWindow::RunSelectedStyle);
  new WindowDragger(*this, *skin_);
  connect(minimiseGlyph_, &PictureControl::Clicked, this, &QWidget::showMinimized);
  connect(closeGlyph_, &PictureControl::Clicked, this, &QWidget::close);
  connect(aboutGlyph_, &PictureControl::Clicked, this, &MainWindow::ShowAbout);
  connect(banner_, &PictureControl::Clicked, this, &MainWindow::ShowAbout);
}

void MainWindow::AttachHoverHelp() {
  hoverHelp_ = new HoverHelp(*helpBox_);
  for (const HoverText& hover : HoverTexts()) {
    // A hover text whose role has no control in this window is passed over.
    if (auto* control = ControlOf<QWidget>(hover.role)) {
      hoverHelp_->Attach(*control, ToQString(hover.text));
    }
  }
  // Comes after hoverHelp_ is made, since ShowHelpLines sets its resting text.
  ShowHelpLines();
  connect(styleList_, &StyleListView::StyleMissing, this, &MainWindow::AddMissingStyle);
}

void MainWindow::ShowHelpLines() {
  const QString text = JoinLines(helpLines_);
  // Compares with the opening lines made without problems. If those were 3 lines, one added
  // missing style would make 4, and the box would get its scroll bar and resting text.
  const bool skippedFiles = helpLines_.size() > OpeningHelpLines().size();
  // Without skipped files the box keeps its look and a hover's text, as it always has.
  helpBox_->setVerticalScrollBarPolicy(skippedFiles ? Qt::ScrollBarAsNeeded
                                                    : Qt::ScrollBarAlwaysOff);
  hoverHelp_->SetRestingText(skippedFiles ? text : QString());
  helpBox_->setPlainText(text);
}

// Runs once for each StyleMissing signal. The whole box is written again, so a hover text showing
// at that moment is replaced.
void MainWindow::AddMissingStyle(const QString& problem) {
  helpLines_.push_back(MissingStyleLine(problem.toStdString()));
  ShowHelpLines();
}

void MainWindow::Start() {
  {
    // The status line of the first style is judged once the window is on the screen.
    const QSignalBlocker quiet(styleList_);
    // The blocker holds back itemSelectionChanged for this scope only; later selections reach
    // ShowShape as usual. An empty list simply stays without a selection.
    styleList_->SelectStyle(0);
  }
  // Registered before show(), so that the first paint can't come too early to be noticed.
  AfterFirstPaintOf(*preview_->viewport(), [this] { ShowShape(); });
  session_->Start();
  show();
  // Keyboard input begins at the first Tab stop; front() requires the tab order to have at least
  // one role.
  ControlOf<QWidget>(TabOrder(FrontEnd::kWindow).front())->setFocus();
}

void MainWindow::ReportFirstPreviewPaint() {
  ReportFirstPaintOf(*preview_->viewport());
}

// Word, style and options are all read before the run begins, so later changes in the controls
// don't affect it.
void MainWindow::RunSelectedStyle() {
  std::u32string word = inscriber::DecodeUtf16(wordEdit_->text().toStdU16String());
  const int styleIndex = styleList_->StyleIndex();
  // Must stay ahead of the call to Run, which moves the word away.
  inscriber::RenderOptions options =
      readingFont_.RunOptions(session_->StyleList(), styleIndex, word);
  runs_->Run(std::move(word), styleIndex, std::move(options));
}

void MainWindow::CopySelectedStyle() {
  CopyStyle(*session_, errors_, styleList_->StyleIndex());
}

// Created once and then reused. As a member it is destroyed before the QWidget base of this
// window.
AboutWindow& MainWindow::About() {
  if (!about_) about_ = std::make_unique<AboutWindow>(this);
  return *about_;
}

void MainWindow::ShowAbout() {
  // Blocks in an event loop of its own until the about window closes; the object stays for the
  // next time.
  About().exec();
}

void MainWindow::ShowWord() {
  const QString word = QString::fromStdU32String(session_->Word());
  // Setting even an equal text would move the cursor to the end and drop the selection and undo
  // history.
  if (wordEdit_->text() != word) wordEdit_->setText(word);
  // Judged before ShowShape, which asks readingFont_ for the status.
  readingFont_.JudgeWord(session_->Word());
  ShowShape();
}

}  // namespace qt
}  // namespace inscriber
