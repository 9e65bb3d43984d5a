#pragma once
// The font families of the font picker, with a case-insensitive search.
#include <QAbstractListModel>
#include <QStringList>

class VgFontModel : public QAbstractListModel
{
    Q_OBJECT
public:
    enum DataRoles {
        FontName = Qt::UserRole + 1,
    };
    Q_ENUM(DataRoles)

    // Reads every family of the font database once, when first asked: the font configuration is
    // read meanwhile beside the start (FontconfigWarmUp.h).
    explicit VgFontModel(QObject* parent = nullptr);

public slots:
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent) const override;
    QHash<int, QByteArray> roleNames() const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    // Shows the families that contain the text, or every family for an empty text.
    void search(const QString& text);
    int indexOf(const QString& family) const;
    QString at(int index) const;

private:
    const QStringList& allFamilies() const;
    const QStringList& current() const;

    const QStringList* m_current;
    QStringList m_filtered;
    mutable QStringList m_allFamilies;
    mutable bool m_read = false;
};
