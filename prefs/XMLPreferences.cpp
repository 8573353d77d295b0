/*
 * Keeps one process-wide preference dictionary bound to one file. InitPrefFile creates the
 * dictionary and records the file. The typed Get and Set wrappers pass through NotInitialized and
 * RightType before touching it, and WritePrefFile saves it whole. Every failure is reported in a
 * message box, after which the call returns the default or does nothing.
 */
#include "prefs/XMLPreferences.h"

#include <memory>

#include "platform/AppPaths.h"
#include "platform/Dialogs.h"
#include "platform/MakeFolder.h"
#include "prefs/Dictionary.h"
#include "prefs/DictionaryReader.h"
#include "prefs/DictionaryWriter.h"
#include "prefs/ValueText.h"

using XMLDictionary::Value;

namespace XMLPreferences {
namespace {

// Both are set together by InitPrefFile; the store counts as bound only while the dictionary
// exists and the file is not none.
std::unique_ptr<XMLDictionary::Dictionary> prefs;
Platform::FileRef prefFile;

const QString kCreateHeadline = QStringLiteral("Error Creating Preferences File!!!");

void Show(const QString& headline, const QString& detail) { Platform::MsgBox(headline + QLatin1String("\n\n") + detail); }

// Reads the stored alternative directly; callers reach it only after RightType has found the same
// kind. Integer covers both widths, so a 64-bit value is narrowed, e.g. 5000000000 gives
// 2147483647.
template <class T> T StoredAs(const Value& v);
template <> QString StoredAs(const Value& v) { return *v.If<QString>(); }
template <> bool StoredAs(const Value& v) { return *v.If<bool>(); }
template <> qint32 StoredAs(const Value& v) {
    return v.If<qint32>() ? *v.If<qint32>() : XMLDictionary::Narrow(*v.If<qint64>());
}

template <class T> T Get(const QString& key, const T& defaultValue) {
    if (NotInitialized()) return defaultValue;
    const Value* stored = prefs->Find(key);
    // The kind check uses a Value built from the default, so a Get of the wrong kind shows the
    // type message and returns the default.
    if (!stored || !RightType(key, Value(defaultValue))) return defaultValue;
    return StoredAs<T>(*stored);
}

void Set(const QString& key, const Value& value) {
    if (NotInitialized() || !RightType(key, value)) return;
    prefs->Set(key, value);
}

}  // namespace

void InitPrefFile(const QString& name) {
    // Returns before the current binding is touched, so an empty name keeps any values already in
    // memory.
    if (name.isEmpty()) return;
    const Platform::FileRef file = Platform::PreferencesFolder().Child(name);
    if (file.IsNone()) {
        Show(kCreateHeadline, QStringLiteral("The FolderItem was NIL! <InitPrefFile>"));
        return;
    }
    prefs = std::make_unique<XMLDictionary::Dictionary>();
    prefFile = file;
    // A file that does not load leaves the store bound with no values; the
    // reader has changed nothing then.
    if (file.Exists() && !XMLDictionary::LoadXML(*prefs, file))
        Show(QStringLiteral("Error Parsing the Preference File!!"),
             QStringLiteral("The FolderItem used may not be the correct type of file!"));
}

QString GetPrefString(const QString& key, const QString& defaultValue) { return Get(key, defaultValue); }
qint32 GetPrefInteger(const QString& key, qint32 defaultValue) { return Get(key, defaultValue); }
bool GetPrefBoolean(const QString& key, bool defaultValue) { return Get(key, defaultValue); }

void SetPrefString(const QString& key, const QString& value) { Set(key, value); }
void SetPrefInteger(const QString& key, qint32 value) { Set(key, value); }
void SetPrefBoolean(const QString& key, bool value) { Set(key, value); }

void WritePrefFile() {
    if (NotInitialized()) return;
    // On a new account the preferences folder is not there until something is saved.
    if (!Platform::MakeFolder(prefFile.Parent()) || !XMLDictionary::SaveXML(*prefs, prefFile, false))
        Show(kCreateHeadline, QStringLiteral("You must call InitPrefFile to initialize the preferences first!"));
}

bool NotInitialized() {
    if (prefs && !prefFile.IsNone()) return false;
    ErrorInitMsg();
    return true;
}

void ErrorInitMsg() {
    Show(kCreateHeadline, QStringLiteral("You must call InitPrefFile() to initialize the preferences first!"));
}

bool RightType(const QString& key, const Value& value) {
    const Value* stored = prefs ? prefs->Find(key) : nullptr;
    if (!stored || stored->Kind() == value.Kind()) return true;
    Show(QStringLiteral("Preferences Error!"),
         QStringLiteral("This Key does not match the assigned Type!\nKey: ") + key);
    return false;
}

void ResetForTests() {
    prefs.reset();
    prefFile = {};
}

}  // namespace XMLPreferences
