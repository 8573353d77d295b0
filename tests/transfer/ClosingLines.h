#pragma once

#include <QByteArray>

// What the upload types after the program, as the BBC receives it, each line
// ended by CR: after a completed upload, and after Cancel.
inline const QByteArray kCompletedClosing =
    "\r"
    "REM ******************************\r"
    "REM File Transfer Complete\r"
    "REM Type SAVE \"TOLVANE\" to save file\r"
    "REM Then RUN to start program\r"
    "REM ******************************\r"
    "*FX 2,0\r";
inline const QByteArray kStoppedClosing =
    "\r"
    "REM ******************************\r"
    "REM File Transfer Aborted\r"
    "REM ******************************\r"
    "*FX 2,0\r";
