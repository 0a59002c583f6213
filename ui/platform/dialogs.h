#pragma once
// The user's side: the real message boxes, beep, document opening and file
// dialog behind the seams, so that tests answer them instead.
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>

namespace kelmo {

// Real message boxes, beep and document opening for the seams.
void install_Platform();

struct FileDialogRequest {
  QString title;
  QStringList filters;  // "name (patterns)"
  QString defaultSuffix;
  bool createPrompt = false;
  // A save dialog: any name in an existing folder, an existing file replaced
  // only when the user agrees.
  bool save = false;
  // Where the dialog opens (else the folder last used in it this run) and
  // the name it offers.
  QString folder;
  QString name;
};

// The folder of a path as typed, when it exists; empty otherwise.
QString folder_Of(const QString& path);
// The file dialog in its open style; an empty name when the user cancels.
std::function<QString(QWidget* owner, const FileDialogRequest&)>& file_Dialog_Seam();
QString show_File_Dialog(QWidget* owner, const FileDialogRequest& request);
// Whether the dialog may close with that name: its folder must exist, and a
// file that does not exist is taken only when the user agrees to create it.
bool accept_File_Name(const QString& path, const FileDialogRequest& request);

// How many of the program's modal dialogs (message boxes, questions, the
// file dialog) are running now.
int modal_Depth();

}  // namespace kelmo
