#pragma once
// Program information and operating-system services.
#include <QString>
#include <functional>
#include <memory>

namespace kelmo {

// The program's directory, without a trailing separator. Tests may set it.
QString app_Path();
void set_App_Path(const QString& dir);
// The program file's name without its extension.
QString app_EXEName();
int app_Major();
int app_Minor();
int app_Revision();
QString app_Version();  // "major.minor.revision"
QString app_CompanyName();
QString app_LegalCopyright();
QString app_Title();  // "Kelmo", also the caption of message boxes

// dir, the platform's separator, name.
QString join_Path(const QString& dir, const QString& name);

// Whether an ordinary file of that path exists: a directory, or a hidden
// file, counts as missing.
bool is_File(const QString& path);

// Opens a document with the application associated with its type, through
// the document seam; `failed` runs (now or once the opener has ended) when
// no program could show it.
void open_Doc(const QString& path, std::function<void()> failed);

// Whether the program's folder can be written (a folder marked read-only
// counts as not, even for an administrator).
bool app_Path_Writable();
// Whether this copy is installed: its folder is the bin/ of a prefix that
// holds Kelmo's share/kelmo/ (as cmake --install and the package lay it out).
bool app_Installed();
// Whether the settings file and the default drawing file lie beside the
// program: only for a copy run from its build folder or from a folder of its
// own that can be written. An installed copy keeps them in the user's own
// folders, whoever runs it, so that no run writes into the installation.
bool settings_Beside_Program();
// The folder of the settings file: the program's folder, or else the user's
// configuration folder for Kelmo (made when it is missing).
QString ini_Folder();
// The folder of the default drawing file: the program's folder, or else the
// user's documents folder (the home folder when there is none).
QString dxf_Default_Folder();
// The help document (H_index.htm, or another name: the English one):
// beside the program, else where an installation puts it.
QString help_Path(const QString& name = QStringLiteral("H_index.htm"));

// This copy's claim to run: held while it lives, released by the system when
// the process ends however it ends.
class InstanceLock {
 public:
  explicit InstanceLock(int fd) : fd_(fd) {}
  ~InstanceLock();
  InstanceLock(const InstanceLock&) = delete;
  InstanceLock& operator=(const InstanceLock&) = delete;

 private:
  int fd_;
};

// The lock file of a program directory: in the user's runtime folder, named
// after the directory's canonical path, so there is one running copy per user
// and program, whoever else runs the same program and whether or not its
// folder can be written.
QString instance_Lock_Path(const QString& dir);

// The claim when no other live copy of the same program of this user runs,
// nothing when one does. Whatever a lock file holds (left by a copy that
// died, empty, garbage, another host's) only a live holder refuses a start.
std::unique_ptr<InstanceLock> take_Instance(const QString& dir);

}  // namespace kelmo
