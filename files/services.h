#pragma once
// Program information and operating-system services.
#include <QLockFile>
#include <QString>
#include <memory>

// The program's directory, without a trailing separator. Tests may set it.
QString app_Path();
void set_App_Path(const QString& dir);
// The program file's name without its extension.
QString app_EXEName();
int app_Major();
int app_Minor();
int app_Revision();
QString app_CompanyName();
QString app_LegalCopyright();
QString app_Title();  // "Kelmo", also the caption of message boxes

// dir, the platform's separator, name.
QString join_Path(const QString& dir, const QString& name);

// Whether an ordinary file of that path exists: a directory, or a hidden
// file, counts as missing.
bool is_File(const QString& path);

// Opens a document with the application associated with its type, through
// the document seam.
void open_Doc(const QString& path);

// One running copy per program directory: the lock when this copy is the
// only one, nothing when another copy holds it. A lock left behind by a
// process that died does not count.
std::unique_ptr<QLockFile> take_Instance(const QString& dir);
