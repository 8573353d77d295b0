// The main window's serial port: set up for the link without being opened, and
// "Q" sent on close only when the link had opened it. A pseudo-terminal stands
// in for the serial port.
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include "MainWindowFixture.h"
#include "disc/Module1.h"

namespace {

// The controlling side of a pseudo-terminal; its other end is a device the
// port can open.
class PseudoTerminal {
public:
    PseudoTerminal() {
        fd_ = ::posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK);
        if (fd_ >= 0 && ::grantpt(fd_) == 0 && ::unlockpt(fd_) == 0) device_ = QString::fromLocal8Bit(::ptsname(fd_));
    }
    ~PseudoTerminal() {
        if (fd_ >= 0) ::close(fd_);
    }
    QString Device() const { return device_; }
    // What has arrived from the port so far.
    QByteArray Received() const {
        QByteArray out;
        char buffer[64];
        for (ssize_t n; (n = ::read(fd_, buffer, sizeof buffer)) > 0;) out.append(buffer, int(n));
        return out;
    }

private:
    int fd_ = -1;
    QString device_;
};

}  // namespace

TEST_F(MainWindowTest, TheSerialPortIsSetUpForTheLinkButNotOpened) {
    PseudoTerminal pty;
    ASSERT_FALSE(pty.Device().isEmpty());
    struct Case { const char* what; QStringList ports; int index; bool setUp; };
    const Case cases[] = {
        {"no port", {}, 0, false},
        {"the first port", {pty.Device(), "/dev/null"}, 0, true},
        {"a port the system does not have", {pty.Device()}, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        frmMain::DestroyForTests();
        Start();
        QSerialPort* port = window->Serial1();
        port->setPortName(QString());
        port->setBaudRate(9600);
        Module1::gSerialPort = c.index;
        window->SetUpSerialPort(c.ports);
        EXPECT_FALSE(port->isOpen());
        EXPECT_FALSE(Module1::gSerialPortOpen);
        EXPECT_EQ(port->portName().isEmpty(), !c.setUp);
        if (!c.setUp) continue;
        EXPECT_EQ(port->baudRate(), 19200);
        EXPECT_EQ(port->parity(), QSerialPort::NoParity);
        EXPECT_EQ(port->dataBits(), QSerialPort::Data8);
        EXPECT_EQ(port->stopBits(), QSerialPort::OneStop);
        EXPECT_EQ(port->flowControl(), QSerialPort::NoFlowControl);
        ASSERT_TRUE(port->open(QIODevice::ReadWrite)) << "the port named is the pseudo-terminal";
        port->close();
    }
}

TEST_F(MainWindowTest, ClosingSendsQOnlyOverAPortTheLinkOpened) {
    struct Case { bool linkOpened; QByteArray sent; };
    for (const Case& c : {Case{false, ""}, Case{true, "Q"}}) {
        SCOPED_TRACE(c.linkOpened ? "opened by the link" : "never opened");
        PseudoTerminal pty;
        ASSERT_FALSE(pty.Device().isEmpty());
        frmMain::DestroyForTests();
        Start();
        Module1::gSerialPort = 0;
        window->SetUpSerialPort({pty.Device()});
        if (c.linkOpened) {
            ASSERT_TRUE(window->Serial1()->open(QIODevice::ReadWrite));
            Module1::gSerialPortOpen = true;
        }
        window->close();
        EXPECT_TRUE(window->isHidden());
        EXPECT_EQ(pty.Received(), c.sent);
        EXPECT_FALSE(window->Serial1()->isOpen());
        EXPECT_FALSE(Module1::gSerialPortOpen);
    }
}
