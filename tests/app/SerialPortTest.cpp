// The main window's serial port: set up for the link when the window opens,
// without being opened, and "Q" sent on close only over a port the link had
// opened. A pseudo-terminal stands in for the system's serial port.
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include "MainWindowFixture.h"
#include "disc/Module1.h"
#include "platform/SerialLine.h"
#include "platform/SerialPorts.h"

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

class SerialPort : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        ASSERT_FALSE(pty.Device().isEmpty());
    }
    void TearDown() override {
        MainWindowTest::TearDown();
        Platform::SetSerialPortLister(nullptr);
        Module1::gSerialPortOpen = false;
    }
    // Opens the main window afresh on a system with these ports.
    void StartWith(const QStringList& ports) {
        Platform::SetSerialPortLister([ports] { return ports; });
        frmMain::DestroyForTests();
        Start();
    }
    PseudoTerminal pty;
};

}  // namespace

TEST_F(SerialPort, TheFirstPortIsSetUpForTheLinkButNotOpened) {
    struct Case { const char* what; QStringList ports; bool setUp; };
    const Case cases[] = {
        {"no port", {}, false},
        {"two ports", {pty.Device(), "/dev/null"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StartWith(c.ports);
        Platform::SerialLine* port = window->Serial1();
        EXPECT_EQ(Module1::gSerialPort, 0);
        EXPECT_EQ(port->PortName().isEmpty(), !c.setUp);
        EXPECT_FALSE(port->IsOpen());
        EXPECT_FALSE(Module1::gSerialPortOpen);
        if (!c.setUp) continue;
        EXPECT_EQ(port->SpeedCode(), Platform::kSpeed19200);
        EXPECT_TRUE(pty.Received().isEmpty()) << "nothing is sent while setting up";
        ASSERT_TRUE(port->Open()) << "the port named is the first one, the pseudo-terminal";
        port->Close();
    }
}

TEST_F(SerialPort, ClosingSendsQOnlyOverAPortTheLinkOpened) {
    struct Case { bool linkOpened; QByteArray sent; };
    for (const Case& c : {Case{false, ""}, Case{true, "Q"}}) {
        SCOPED_TRACE(c.linkOpened ? "opened by the link" : "never opened");
        StartWith({pty.Device()});
        if (c.linkOpened) {
            ASSERT_TRUE(window->Serial1()->Open());
            Module1::gSerialPortOpen = true;
        }
        window->close();
        EXPECT_TRUE(window->isHidden());
        EXPECT_EQ(pty.Received(), c.sent);
        EXPECT_FALSE(window->Serial1()->IsOpen());
        EXPECT_FALSE(Module1::gSerialPortOpen);
    }
}
