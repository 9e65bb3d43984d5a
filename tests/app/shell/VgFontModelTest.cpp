/*
 * Checks the font list model against the families Qt reports: the complete list first, then
 * filtering and the way back to it. A search resets the model, so row numbers from before it no
 * longer hold.
 */
#include "app/shell/VgFontModel.h"

#include <QFontDatabase>
#include <QSignalSpy>
#include <gtest/gtest.h>

TEST(VgFontModel, ListsAndSearchesFamilies)
{
    VgFontModel model;
    const QStringList all = QFontDatabase().families();
    ASSERT_FALSE(all.isEmpty());
    EXPECT_EQ(model.rowCount(), all.size());
    EXPECT_EQ(model.columnCount(QModelIndex()), 1);
    // 257 is Qt::UserRole + 1; views find the role by the name FontName.
    EXPECT_EQ(model.roleNames(), (QHash<int, QByteArray>{{257, "FontName"}}));
    // An arbitrary role still gives the family name.
    EXPECT_EQ(model.data(model.index(0), 12345).toString(), all.first());
    EXPECT_FALSE(model.data(QModelIndex()).isValid());

    const QString family = all.first();
    // Taken from inside the name and put in upper case, so neither a prefix match nor a
    // case-sensitive one would do.
    const QString needle = family.mid(1, 3).toUpper();
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    model.search(needle);
    EXPECT_EQ(reset.count(), 1);
    EXPECT_GE(model.indexOf(family), 0);
    for (int row = 0; row < model.rowCount(); ++row)
        EXPECT_TRUE(model.at(row).contains(needle, Qt::CaseInsensitive));

    model.search(QStringLiteral("no family has this name"));
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_EQ(model.indexOf(family), -1); // filtered out
    model.search(QString());
    EXPECT_EQ(model.rowCount(), all.size());
    EXPECT_EQ(model.at(-1), QString());
    EXPECT_EQ(model.at(model.rowCount()), QString());
    EXPECT_EQ(model.at(0), all.first());
}
