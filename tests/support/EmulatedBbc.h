#pragma once

#include <QByteArray>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

// A real BBC Micro Model B emulated headless by MAME, its serial port on a
// pseudo-terminal, from the shared emulator folder. Start it once for a
// group of tests: it takes seconds to boot. Tests skip with Missing()'s reason
// where MAME, socat or the folder is not there.
class EmulatedBbc {
public:
    EmulatedBbc() = default;
    ~EmulatedBbc();
    EmulatedBbc(const EmulatedBbc&) = delete;
    EmulatedBbc& operator=(const EmulatedBbc&) = delete;

    // Why the emulator cannot run on this machine; empty when it can.
    static QString Missing();
    // The emulator folder: $FENNICK_BBC_EMULATOR, else the shared folder beside the checkout.
    static QString Folder();
    // A blank 80-track side whose !BOOT file (boot option 3) holds the lines, each ended by CR.
    static QByteArray BootDisc(const QStringList& lines);

    // Starts the emulator with these disc images in drives 0 and 1 (copies are
    // used). False, with Error() saying why, when it did not start.
    bool Start(const QByteArray& disc0, const QByteArray& disc1 = {});
    QString PortPath() const { return tty_; }
    QString Error() const { return error_; }
    // Asks it to stop, which writes the disc images back. Safe to call twice.
    void Stop();
    // A drive's image as the emulator left it (after Stop()).
    QByteArray Disc(int drive) const;

private:
    std::unique_ptr<QTemporaryDir> work_;
    QString scripts_;  // where start-bbc.sh and stop-bbc.sh run from
    QString tty_;
    QString error_;
};
