#pragma once

#include <QString>

#include "prefs/Value.h"

// The program's preferences: typed values by name, kept in memory for the
// whole run and saved whole to one file in the user's preferences folder.
//
// Bind the store once with InitPrefFile("Fennick.pref"); then read values with
// the Get operations, which return the caller's default for a key that is not
// there, change them with the Set operations, and save them with
// WritePrefFile(). Keys match without regard to letter case, and a key keeps
// the kind of value it was first given: a Set of another kind is refused and a
// Get whose default is of another kind returns the default, each after a
// message. Every call before the store is bound shows a message too. Nothing
// returns an error: failures are shown to the user.
namespace XMLPreferences {

// Binds the store to the file of this name in the user's preferences folder,
// with the values the file holds, or none when it does not exist or cannot be
// read (after a message). An empty name changes nothing. Binding again drops
// every value that was not written.
void InitPrefFile(const QString& name);

QString GetPrefString(const QString& key, const QString& defaultValue);
qint32 GetPrefInteger(const QString& key, qint32 defaultValue);
bool GetPrefBoolean(const QString& key, bool defaultValue);

// Change the value in memory only; the file is written by WritePrefFile.
void SetPrefString(const QString& key, const QString& value);
void SetPrefInteger(const QString& key, qint32 value);
void SetPrefBoolean(const QString& key, bool value);

// Replaces the file with every value in memory, making the preferences folder
// first when it is missing. A failed write leaves the old file as it was.
void WritePrefFile();

// True, after the not-bound message, while the store is not bound.
bool NotInitialized();
// Shows the not-bound message.
void ErrorInitMsg();
// True when value may be stored under or read from key: the key is absent or
// holds a value of the same kind. Otherwise false, after a message naming key.
bool RightType(const QString& key, const XMLDictionary::Value& value);

// Tests: unbinds the store and drops its values, as at program start.
void ResetForTests();

}  // namespace XMLPreferences
