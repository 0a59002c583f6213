#include "ui/frm_DXFOUT/frm_DXFOUT.h"

#include <QClipboard>
#include <QDir>

#include "files/settings.h"
#include "support/ui_fixture.h"
#include "system/seams.h"

using namespace kelmo;

namespace {
const QByteArray kHeader(
    "\x5b\x44\x58\x46\x83\x74\x83\x40\x83\x43\x83\x8b\x82\xcc\x96\xbc\x91\x4f\x5d");
}

class OutputDialog : public UiTest {
 protected:
  FrmDxfOut& open() {
    click(mnu().mk_DXF);
    FrmDxfOut& d = frm_DXFOUT();
    QApplication::setActiveWindow(&d);
    return d;
  }
  void closeBox(QWidget* w) {
    w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
};

TEST_F(OutputDialog, FirstShowingAfterAStartWithoutSettings) {
  fil_Ini = dir.file("Kelmo.ini");
  red_Ini();
  FrmDxfOut& d = open();
  EXPECT_TRUE(d.isVisible());
  EXPECT_EQ(d.windowTitle(), QStringLiteral("DXFファイルの出力"));
  EXPECT_EQ(d.txt_DXFOUT->text(), dir.file("Kelmo.dxf"));
  EXPECT_EQ(QApplication::focusWidget(), d.cmd_DXFOUT_B);
  EXPECT_EQ(d.lbl_DXFOUT->text(), QStringLiteral("下記ファイル名にDXF出力します。"));
}

TEST_F(OutputDialog, SettingsWithoutAHeaderGiveAnEmptyBox) {
  write_All(fil_Ini, "/somewhere.dxf\r\n");
  fil_Dxf.clear();
  red_Ini();
  EXPECT_EQ(open().txt_DXFOUT->text(), "");
}

TEST_F(OutputDialog, CancelKeepsTheEditForTheNextShowingAndTheCloseBoxDropsIt) {
  const QString old = fil_Dxf;
  FrmDxfOut& d = open();
  type(d.txt_DXFOUT, "/tmp/edited.dxf");
  click(d.cmd_DXFOUT_N);
  EXPECT_FALSE(d.isVisible());
  EXPECT_EQ(open().txt_DXFOUT->text(), "/tmp/edited.dxf");
  EXPECT_EQ(fil_Dxf, old);
  closeBox(&frm_DXFOUT());
  EXPECT_FALSE(frm_DXFOUT.loaded());
  EXPECT_EQ(open().txt_DXFOUT->text(), old);
  mnu().close();
  EXPECT_EQ(read_All(fil_Ini), kHeader + "\r\n" + old.toUtf8() + "\r\n");
}

TEST_F(OutputDialog, BrowseAsksWithTheFilterAndPicksOrCancels) {
  FrmDxfOut& d = open();
  files.answer = dir.file("picked.dxf");
  click(d.cmd_DXFOUT_B);
  ASSERT_EQ(files.requests.size(), 1u);
  const FileDialogRequest& r = files.requests[0];
  EXPECT_EQ(r.title, QStringLiteral("DXFの名前を指定"));
  EXPECT_EQ(r.defaultSuffix, "dxf");
  EXPECT_TRUE(r.createPrompt);
  ASSERT_EQ(r.filters.size(), 2);
  EXPECT_TRUE(r.filters[0].startsWith(QStringLiteral("DXFファイル")));
  EXPECT_TRUE(r.filters[1].startsWith(QStringLiteral("すべてのファイル")));
  EXPECT_EQ(d.txt_DXFOUT->text(), dir.file("picked.dxf"));
  const QString before = fil_Dxf;
  files.answer.clear();
  click(d.cmd_DXFOUT_B);
  EXPECT_EQ(d.txt_DXFOUT->text(), dir.file("picked.dxf"));
  click(d.cmd_DXFOUT_N);
  EXPECT_EQ(fil_Dxf, before);
  EXPECT_EQ(open().txt_DXFOUT->text(), dir.file("picked.dxf"));
}

TEST_F(OutputDialog, OutputWritesHidesAndStoresThePathAtTheClose) {
  enter({{"12.50", "0", "10"}, {"100", "-5", "20"}});
  int_Cnt = 2;
  FrmDxfOut& d = open();
  const QString path = dir.file("out put.dxf");
  type(d.txt_DXFOUT, path);
  write_All(path, "old");
  click(d.cmd_DXFOUT_Y);
  EXPECT_FALSE(d.isVisible());
  EXPECT_TRUE(frm_DXFOUT.loaded());
  EXPECT_TRUE(mnu().mk_DXF->isEnabled());
  EXPECT_TRUE(rec.shown.empty());
  EXPECT_EQ(fil_Dxf, path);
  const QByteArray bytes = read_All(path);
  EXPECT_EQ(bytes.count("\r\n"), 18 + 24);
  EXPECT_TRUE(bytes.contains(" 62\r\n 1 \r\n 10\r\n100\r\n 20\r\n-5\r\n 40\r\n20\r\n"));
  EXPECT_TRUE(bytes.contains(" 10\r\n12.50\r\n"));
  EXPECT_EQ(open().txt_DXFOUT->text(), path);
  mnu().close();
  EXPECT_EQ(read_All(fil_Ini), kHeader + "\r\n" + path.toUtf8() + "\r\n");
}

TEST_F(OutputDialog, APathThatCannotBeWrittenKeepsTheDialogAndTheButton) {
  for (const QString& path : {QString(), dir.file("missing/k.dxf"), dir.file("a\nb.dxf")}) {
    rec.shown.clear();
    FrmDxfOut& d = open();
    set_Text(d.txt_DXFOUT, path);
    click(d.cmd_DXFOUT_Y);
    ASSERT_EQ(rec.shown.size(), 1u) << path.toStdString();
    EXPECT_EQ(rec.shown[0].first, MsgKind::Critical);
    EXPECT_TRUE(path.isEmpty() || path.contains('\n') || rec.shown[0].second.contains(path));
    EXPECT_TRUE(d.isVisible());
    EXPECT_TRUE(mnu().mk_DXF->isEnabled());
  }
}

TEST_F(OutputDialog, APastedLineBreakIsRefusedAndNeverReachesTheSettings) {
  write_All(fil_Ini, kHeader + "\r\n/stored.dxf\r\n");
  FrmDxfOut& d = open();
  const QString path = dir.file("two\nlines.dxf");
  d.txt_DXFOUT->setFocus();
  QApplication::clipboard()->setText(path);
  d.txt_DXFOUT->selectAll();
  d.txt_DXFOUT->paste();
  click(d.cmd_DXFOUT_Y);
  ASSERT_EQ(rec.shown.size(), 1u);
  EXPECT_TRUE(rec.shown[0].second.contains(QStringLiteral("改行")));
  EXPECT_TRUE(d.isVisible());
  EXPECT_TRUE(QDir(dir.dir.path()).entryList({"two*"}).isEmpty());
  mnu().close();
  EXPECT_EQ(read_All(fil_Ini), kHeader + "\r\n/stored.dxf\r\n");
}

TEST_F(OutputDialog, AFolderNameTheSettingsCannotHoldStillTakesTheDrawing) {
  ProgramDir odd;
  const QString folder = odd.file(QString::fromUtf8("x-José😀"));
  ASSERT_TRUE(QDir().mkdir(folder));
  fil_Ini = join_Path(folder, "Kelmo.ini");
  fil_Dxf = join_Path(folder, "Kelmo.dxf");  // the default beside the program
  FrmDxfOut& d = open();
  click(d.cmd_DXFOUT_Y);
  EXPECT_FALSE(d.isVisible());
  EXPECT_TRUE(read_All(fil_Dxf).endsWith("EOF\r\n"));
  ASSERT_EQ(rec.shown.size(), 1u);  // told that the path is not remembered
  EXPECT_EQ(rec.shown[0].first, MsgKind::Plain);
  mnu().close();
  EXPECT_EQ(rec.shown.size(), 1u);  // and the close says nothing
  EXPECT_FALSE(QFile::exists(fil_Ini));
}

// A path of a million characters is refused in a box of ordinary size: the
// message keeps its beginning and its end.
TEST_F(OutputDialog, AHugePathIsShownShortenedInTheMiddle) {
  const QString path = dir.file("missing/") + QString(1000000, 'a') + QStringLiteral("end.dxf");
  FrmDxfOut& d = open();
  set_Text(d.txt_DXFOUT, path);
  click(d.cmd_DXFOUT_Y);
  ASSERT_EQ(rec.shown.size(), 1u);
  const QString& text = rec.shown[0].second;
  EXPECT_LT(text.size(), 600);
  EXPECT_TRUE(text.contains(path.left(kMsgLineKeep))) << text.left(300).toStdString();
  EXPECT_TRUE(text.contains(path.right(kMsgLineKeep)));
  EXPECT_TRUE(d.isVisible());
}

// The browse dialog opens in the folder of the path in the box, its name
// box empty; a path whose folder is gone leaves the choice to the dialog.
TEST_F(OutputDialog, BrowseOpensBesideThePathInTheBox) {
  FrmDxfOut& d = open();
  const struct {
    QString box, folder;
  } cases[] = {
      {dir.file("drawing.dxf"), dir.dir.path()},
      {dir.file("gone/drawing.dxf"), QString()},
      {QString(), QString()},
  };
  for (const auto& c : cases) {
    files.requests.clear();
    set_Text(d.txt_DXFOUT, c.box);
    click(d.cmd_DXFOUT_B);
    ASSERT_EQ(files.requests.size(), 1u);
    EXPECT_EQ(QDir(files.requests[0].folder), QDir(c.folder)) << c.box.toStdString();
    EXPECT_EQ(files.requests[0].folder.isEmpty(), c.folder.isEmpty()) << c.box.toStdString();
    EXPECT_TRUE(files.requests[0].name.isEmpty());
  }
}
