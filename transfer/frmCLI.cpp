/*
 * A dialog that runs star commands on the BBC and keeps their output. The constructor builds the
 * menu bar and a content widget, places the output area and command field by hand, wires the menu
 * items and restores the saved position and size; eventFilter places the controls again whenever
 * the content resizes. Return in the field reaches RunCommand, which checks the text, opens a
 * LinkSession and runs the command with an AreaOutput that appends to the output area. Closing
 * sets closed_, which AreaOutput reports as Gone, so a command still running ends as abandoned.
 * Find and Find Next keep the last match in fp.
 */
#include "transfer/frmCLI.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

#include "disc/Module1.h"
#include "platform/Dialogs.h"
#include "prefs/XMLPreferences.h"
#include "transfer/LinkSession.h"
#include "transfer/OutputArea.h"
#include "transfer/StarCommand.h"
#include "viewer/FindCommands.h"

namespace {

constexpr int kWidth = 611;
constexpr int kHeight = 359;
constexpr int kFieldHeight = 26;
const QString kErrorTitle = QStringLiteral("* Command Error");

// The output area as the running command sees it: gone once the console has closed.
class AreaOutput final : public Transfer::ConsoleOutput {
public:
    // Holds a reference to the form's closed_ flag, so it sees the flag set while the command
    // runs.
    AreaOutput(QPlainTextEdit* area, const bool& closed) : area_(area), closed_(closed) {}
    bool Gone() const override { return closed_; }
    void Show(const QString& text) override {
        if (text.isEmpty()) return;
        // A cursor of its own appends at the end without moving the user's caret or selection.
        QTextCursor end(area_->document());
        end.movePosition(QTextCursor::End);
        end.insertText(text);
    }

private:
    QPlainTextEdit* area_;
    const bool& closed_;
};

}  // namespace

frmCLI::frmCLI(QWidget* parent) : QDialog(parent) {
    Layout();
    CreateControls();
    AddMenuHandlers();
    Event_Open();
}

void frmCLI::Layout() {
    setObjectName(QStringLiteral("frmCLI"));
    setWindowTitle(QStringLiteral("* Commands"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setMinimumSize(64, 64);
    setMaximumSize(32000, 32000);
    // The menu bar is built before the layout so setMenuBar can take it.
    menu_ = new frmCLIMenu(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setMenuBar(menu_);
    // The two controls are placed by hand below the menu bar.
    content_ = new QWidget(this);
    // Resizes of the content widget reach eventFilter, which calls Form_Resize.
    content_->installEventFilter(this);
    layout->addWidget(content_);
}

void frmCLI::CreateControls() {
    rtbCLI_ = new QPlainTextEdit(content_);
    rtbCLI_->setObjectName(QStringLiteral("rtbCLI"));
    rtbCLI_->setReadOnly(true);
    rtbCLI_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    rtbCLI_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    rtbCLI_->setFrameShape(QFrame::StyledPanel);
    Transfer::SetOutputLook(*rtbCLI_);

    txtCmd_ = new QLineEdit(content_);
    txtCmd_->setObjectName(QStringLiteral("txtCmd"));
    // The same kFieldHeight is used by Form_Resize, so the field and the output area meet exactly.
    txtCmd_->setFixedHeight(kFieldHeight);
    txtCmd_->installEventFilter(this);
    setTabOrder(rtbCLI_, txtCmd_);
}

void frmCLI::AddMenuHandlers() {
    connect(FileSaveFile(), &QAction::triggered, this, [this] { FileSaveFile_Action(); });
    connect(FilePageSetup(), &QAction::triggered, this, [this] { FilePageSetup_Action(); });
    connect(FilePrint(), &QAction::triggered, this, [this] { FilePrint_Action(); });
    connect(EditFind(), &QAction::triggered, this, [this] { EditFind_Action(); });
    connect(EditFindNext(), &QAction::triggered, this, [this] { EditFindNext_Action(); });
    connect(FileQuit(), &QAction::triggered, this, [this] {
        // Closed first; onQuit runs on a later turn of the event loop, after the close has
        // finished.
        close();
        if (onQuit) QTimer::singleShot(0, onQuit);
    });
}

void frmCLI::Event_Open() {
    // With a 1920 by 1080 screen the default place is left 654, top 360; with no screen the rect
    // is empty and the defaults go negative.
    const QRect screen = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->geometry() : QRect();
    const int left = XMLPreferences::GetPrefInteger(QStringLiteral("CLILeft"), (screen.width() - kWidth) / 2);
    const int top = XMLPreferences::GetPrefInteger(QStringLiteral("CLITop"), (screen.height() - kHeight) / 2);
    const int width = XMLPreferences::GetPrefInteger(QStringLiteral("CLIWidth"), kWidth);
    const int height = XMLPreferences::GetPrefInteger(QStringLiteral("CLIHeight"), kHeight);
    move(left, top);
    resize(width, height);
    // Called directly so the controls are placed without waiting for a resize event.
    Form_Resize();
    txtCmd_->setFocus();
}

void frmCLI::Form_Resize() {
    const int width = content_->width();
    const int height = content_->height();
    txtCmd_->setGeometry(0, height - kFieldHeight, width, kFieldHeight);
    // Kept at zero or more when the content is shorter than the field.
    rtbCLI_->setGeometry(0, 0, width, std::max(0, height - kFieldHeight));
}

void frmCLI::Event_Close() {
    // Set before anything else so a running command sees the console gone at its next check.
    closed_ = true;
    XMLPreferences::SetPrefInteger(QStringLiteral("CLILeft"), x());
    XMLPreferences::SetPrefInteger(QStringLiteral("CLITop"), y());
    XMLPreferences::SetPrefInteger(QStringLiteral("CLIWidth"), width());
    XMLPreferences::SetPrefInteger(QStringLiteral("CLIHeight"), height());
    XMLPreferences::WritePrefFile();
}

bool frmCLI::txtCmd_KeyDown(QLineEdit* field, const QString& key) {
    if (key != QLatin1String("\r")) return false;
    // A second Return while a command waits for the BBC is ignored.
    if (!busy_) RunCommand(field->text());
    return true;
}

void frmCLI::RunCommand(const QString& text) {
    if (const QString problem = Transfer::CommandTextProblem(text); !problem.isEmpty()) {
        Platform::MsgBox(problem, kErrorTitle);
        return;
    }
    // A refused session ends the command quietly, before busy_ is set.
    Transfer::LinkSession session;
    if (session.Refused()) return;
    busy_ = true;
    AreaOutput output(rtbCLI_, closed_);
    // toLatin1 loses nothing here, as the text was checked to be printable ASCII.
    const Transfer::CommandOutcome outcome = Transfer::RunStarCommand(text.toLatin1(), output);
    busy_ = false;
    switch (outcome.end) {
        case Transfer::CommandEnd::Abandoned:
            // The form is closing, so no box is shown and the widgets are left alone.
            return;
        case Transfer::CommandEnd::BbcError:
            // The field keeps its text after an error so it can be corrected and sent again.
            Platform::MsgBox(outcome.errorText, kErrorTitle);
            return;
        case Transfer::CommandEnd::NoReply:
            Platform::MsgBox(QStringLiteral("Problem sending * Command"), kErrorTitle);
            return;
        case Transfer::CommandEnd::Capped:
            Platform::MsgBox(QStringLiteral("The command printed more than %L1 characters: the rest was not shown.")
                                 .arg(Transfer::kCommandOutputCap),
                             kErrorTitle);
            // A capped command still counts as run, so the field is cleared like after Done.
            break;
        case Transfer::CommandEnd::Done:
            break;
    }
    txtCmd_->clear();
    rtbCLI_->moveCursor(QTextCursor::End);
    rtbCLI_->ensureCursorVisible();
}

bool frmCLI::EditFind_Action() {
    const qsizetype p = Viewer::FindWithDialog(this, rtbCLI_->toPlainText());
    // p is 0 when nothing matched; fp becomes -1 so Find Next does nothing until a new Find.
    if (p == 0) fp = -1;
    else ShowMatch(p);
    return false;
}

bool frmCLI::EditFindNext_Action() {
    if (fp == -1) return false;
    const qsizetype p = Viewer::FindNextAfter(rtbCLI_->toPlainText(), fp);
    if (p == 0) fp = -1;
    else ShowMatch(p);
    return false;
}

void frmCLI::ShowMatch(qsizetype position) {
    // fp is 1-based, so a match at p = 1 selects from position 0 for Module1::gStr's length.
    fp = int(position);
    QScrollBar* scroll = rtbCLI_->verticalScrollBar();
    // The scroll value is saved because setTextCursor may scroll; it is restored and the view
    // moves only if the match is out of sight.
    const int top = scroll->value();
    QTextCursor match(rtbCLI_->document());
    match.setPosition(int(position - 1));
    match.setPosition(int(position - 1 + Module1::gStr.size()), QTextCursor::KeepAnchor);
    rtbCLI_->setTextCursor(match);
    // A match already in view stays where it is; one out of view comes to the middle.
    scroll->setValue(top);
    if (!rtbCLI_->viewport()->rect().contains(rtbCLI_->cursorRect())) rtbCLI_->centerCursor();
    rtbCLI_->viewport()->update();
}

void frmCLI::done(int result) {
    // However it closes (close box, Exit), a command running meanwhile is abandoned.
    if (!closed_) Event_Close();
    QDialog::done(result);
}

void frmCLI::keyPressEvent(QKeyEvent* event) {
    // The console closes by its close box only, not by Escape.
    if (event->key() == Qt::Key_Escape) return;
    QDialog::keyPressEvent(event);
}

bool frmCLI::eventFilter(QObject* watched, QEvent* event) {
    if (watched == content_ && event->type() == QEvent::Resize) Form_Resize();
    if (watched == txtCmd_ && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Both the main Return key and the keypad Enter run the command.
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
            return txtCmd_KeyDown(txtCmd_, QStringLiteral("\r"));
    }
    return QDialog::eventFilter(watched, event);
}
