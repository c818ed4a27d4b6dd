#include <gtest/gtest.h>

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>

#include "image_file_reader.h"
#include "modal_script.h"
#include "window_fixture.h"

// The window's own save dialog, answered through its widgets.

namespace orvandel {
namespace {

// Types a name into the dialog's name field and presses Enter.
void TypeName(QFileDialog& dialog, const QString& name) {
    auto* field = dialog.findChild<QLineEdit*>("fileNameEdit");
    ASSERT_NE(field, nullptr);
    field->setText(name);
    QTest::keyClick(field, Qt::Key_Return);
}

QStringList Entries(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

TEST(SaveDialog, OpensInTheFolderOfTheLastSave) {
    WindowFixture f;
    QTemporaryDir folder;
    const QString saved = folder.filePath("first.bmp");
    QString openedIn;
    ModalScript script;
    script.Then<QFileDialog>([&](QFileDialog& dialog) { TypeName(dialog, saved); });
    script.Then<QFileDialog>([&](QFileDialog& dialog) {
        openedIn = dialog.directory().absolutePath();
        dialog.reject();
    });
    script.Start();
    f.form->BitBtn1->click();
    ASSERT_TRUE(ReadImageFile(saved.toStdString()));
    f.form->BitBtn1->click();
    EXPECT_TRUE(script.Finished());
    EXPECT_EQ(openedIn.toStdString(), QFileInfo(folder.path()).absoluteFilePath().toStdString());
    EXPECT_TRUE(f.errors.isEmpty()) << f.errors.join("; ").toStdString();
}

TEST(SaveDialog, RefusesANameThatIsBlankOnceTrimmedAndAsksAgain) {
    WindowFixture f;
    QTemporaryDir folder;
    QStringList warnings;
    ModalScript script;
    for (const char* blank : {"   ", " .bmp", "\t"}) {
        script.Then<QFileDialog>([&, blank](QFileDialog& dialog) {
            TypeName(dialog, QDir(folder.path()).filePath(blank));
        });
        script.Then<QMessageBox>([&](QMessageBox& box) {
            warnings << box.text();
            box.accept();
        });
    }
    script.Then<QFileDialog>([&](QFileDialog& dialog) { TypeName(dialog, folder.filePath("named")); });
    script.Start();
    f.form->BitBtn1->click();
    EXPECT_TRUE(script.Finished());
    ASSERT_EQ(warnings.size(), 3);
    for (const QString& warning : warnings) EXPECT_TRUE(warning.contains("blank")) << warning.toStdString();
    EXPECT_EQ(Entries(folder.path()), QStringList{"named.bmp"});
    EXPECT_TRUE(f.errors.isEmpty()) << f.errors.join("; ").toStdString();
}

}  // namespace
}  // namespace orvandel
