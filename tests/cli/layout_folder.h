#pragma once
// A test with a folder of its own for the layout files it writes.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "files/layout_file.h"

class LayoutFolderTest : public ::testing::Test {
 protected:
  QTemporaryDir dir;
  QString put(const QString& name, const kelmo::Layout& l) {
    const QString f = QDir(dir.path()).filePath(name);
    EXPECT_EQ(kelmo::wrt_Layout(f, l), kelmo::WriteError::None);
    return f;
  }
};
