#include "support/EmulatedBbc.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include <sys/resource.h>

namespace {

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool WriteAll(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// The emulated BBC stands in for a machine of its own, whose speed the PC's
// load never touches; on a busy host the emulator, at the host's mercy, would
// fall so far behind that the link's time-outs run out on a BBC that is only
// slow. Where the system allows it (as root), the emulator and its line bridge
// get a high priority; elsewhere they keep theirs.
void RaisePriorityOf(const QString& pidFile) {
    bool ok = false;
    const int pid = ReadAll(pidFile).trimmed().toInt(&ok);
    if (ok && pid > 0) setpriority(PRIO_PROCESS, id_t(pid), -15);
}

QString DiscPath(const QTemporaryDir& work, int drive) { return work.filePath(QStringLiteral("disc%1.ssd").arg(drive)); }

// MAME removes a memory tap once Lua collects the object that installed it.
// The emulator's script keeps its tap on the serial ULA in a local of the
// script's chunk, so a collection during a long run (a program typed in at
// 1200 baud) drops it, and the BBC's later speed changes never reach the
// line: the BBC listens at 19200 while the line still delivers at 1200.
// Holding the tap in a global keeps it for the whole run.
QByteArray KeepTapsAlive(QByteArray script) {
    return script.replace("\nlocal tap = ", "\nfennick_kept_tap = ");
}

// The emulator's scripts in the work folder, its script mended; the firmware
// stays where it is. Empty when they cannot be put there.
QString ScriptsIn(const QTemporaryDir& work, QString* error) {
    const QDir from(EmulatedBbc::Folder());
    const QString to = work.filePath(QStringLiteral("scripts"));
    const QByteArray script = ReadAll(from.filePath(QStringLiteral("bbc.lua")));
    const bool made = QDir().mkpath(to) &&
                      QFile::copy(from.filePath(QStringLiteral("start-bbc.sh")), to + QStringLiteral("/start-bbc.sh")) &&
                      QFile::copy(from.filePath(QStringLiteral("stop-bbc.sh")), to + QStringLiteral("/stop-bbc.sh")) &&
                      QFile::link(from.filePath(QStringLiteral("roms")), to + QStringLiteral("/roms")) &&
                      !script.isEmpty() && WriteAll(to + QStringLiteral("/bbc.lua"), KeepTapsAlive(script));
    if (!made) *error = QStringLiteral("cannot copy the emulator's scripts from %1 to %2").arg(from.path(), to);
    return made ? to : QString();
}

}  // namespace

EmulatedBbc::~EmulatedBbc() { Stop(); }

QString EmulatedBbc::Folder() {
    const QByteArray env = qgetenv("FENNICK_BBC_EMULATOR");
    return env.isEmpty() ? QStringLiteral(FENNICK_BBC_EMULATOR_DIR) : QString::fromLocal8Bit(env);
}

QString EmulatedBbc::Missing() {
    if (!QFileInfo(QDir(Folder()).filePath(QStringLiteral("start-bbc.sh"))).isExecutable())
        return QStringLiteral("the emulated BBC's folder %1 is missing").arg(Folder());
    if (!QFileInfo(QDir(Folder()).filePath(QStringLiteral("roms/os12.rom"))).exists())
        return QStringLiteral("the emulated BBC's firmware is missing from %1/roms").arg(Folder());
    if (QStandardPaths::findExecutable(QStringLiteral("mame")).isEmpty() &&
        !QFileInfo(QStringLiteral("/usr/games/mame")).isExecutable())
        return QStringLiteral("MAME is not installed");
    if (QStandardPaths::findExecutable(QStringLiteral("socat")).isEmpty())
        return QStringLiteral("socat is not installed");
    return {};
}

QByteArray EmulatedBbc::BootDisc(const QStringList& lines) {
    QByteArray boot;
    for (const QString& line : lines) boot += line.toLatin1() + '\r';
    QByteArray disc(800 * 256, 0);
    disc.replace(8, 8, "!BOOT  $");
    disc[256 + 5] = 8;                  // one catalogue entry
    disc[256 + 6] = char(0x30 | 3);     // boot option 3 (*EXEC !BOOT); 800 sectors
    disc[256 + 7] = char(800 & 255);
    disc[256 + 8 + 4] = char(boot.size() & 255);
    disc[256 + 8 + 5] = char(boot.size() >> 8);
    disc[256 + 8 + 7] = 2;              // start sector
    disc.replace(512, boot.size(), boot);
    return disc;
}

bool EmulatedBbc::Start(const QByteArray& disc0, const QByteArray& disc1) {
    Stop();
    error_ = Missing();
    if (!error_.isEmpty()) return false;
    work_ = std::make_unique<QTemporaryDir>();
    QStringList arguments{work_->filePath(QStringLiteral("bbc")), DiscPath(*work_, 0)};
    bool written = WriteAll(DiscPath(*work_, 0), disc0);
    if (!disc1.isEmpty()) {
        written = written && WriteAll(DiscPath(*work_, 1), disc1);
        arguments << DiscPath(*work_, 1);
    }
    if (!written) {
        error_ = QStringLiteral("cannot write the disc images");
        return false;
    }
    scripts_ = ScriptsIn(*work_, &error_);
    if (scripts_.isEmpty()) return false;
    QProcess start;
    // The emulator runs many times faster than a BBC and its run cap counts
    // emulated time: the default would end it in the middle of a long group.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (!environment.contains(QStringLiteral("BBC_SECONDS")))
        environment.insert(QStringLiteral("BBC_SECONDS"), QStringLiteral("20000"));
    start.setProcessEnvironment(environment);
    start.start(QDir(scripts_).filePath(QStringLiteral("start-bbc.sh")), arguments);
    if (!start.waitForFinished(30000) || start.exitCode() != 0) {
        error_ = QStringLiteral("start-bbc.sh failed: %1").arg(QString::fromLocal8Bit(start.readAllStandardError()));
        return false;
    }
    tty_ = QString::fromLocal8Bit(start.readAllStandardOutput()).trimmed();
    if (!QFileInfo::exists(tty_)) {
        error_ = QStringLiteral("the emulator's serial line %1 did not appear").arg(tty_);
        return false;
    }
    for (const char* process : {"mame.pid", "socat.pid"})
        RaisePriorityOf(work_->filePath(QStringLiteral("bbc/") + QLatin1String(process)));
    return true;
}

void EmulatedBbc::Stop() {
    if (!work_ || tty_.isEmpty()) return;
    QProcess::execute(QDir(scripts_).filePath(QStringLiteral("stop-bbc.sh")),
                      {work_->filePath(QStringLiteral("bbc"))});
    tty_.clear();
}

QByteArray EmulatedBbc::Disc(int drive) const { return work_ ? ReadAll(DiscPath(*work_, drive)) : QByteArray(); }
