/*
 * Resolves a font family to an installed one through an ordered list of substitutes, and keeps
 * each result for the rest of the run. The font database needs a running GUI application.
 */
#include "fonts.h"

#include <QFontDatabase>
#include <QHash>
#include <QStringList>

QString InstalledFamily(const QString &family)
{
    static const QHash<QString, QStringList> twins = {
        {QStringLiteral("Times New Roman"),
         {QStringLiteral("Liberation Serif"), QStringLiteral("Tinos"), QStringLiteral("Nimbus Roman"),
          QStringLiteral("DejaVu Serif")}},
        {QStringLiteral("Arial"),
         {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"), QStringLiteral("Nimbus Sans"),
          QStringLiteral("DejaVu Sans")}},
        {QStringLiteral("Impact"),
         {QStringLiteral("Liberation Sans Narrow"), QStringLiteral("Nimbus Sans Narrow"),
          QStringLiteral("DejaVu Sans Condensed"), QStringLiteral("Liberation Sans"), QStringLiteral("Arial"),
          QStringLiteral("DejaVu Sans")}},
    };
    static QHash<QString, QString> resolved;

    auto found = resolved.constFind(family);
    if (found != resolved.constEnd())
        return *found;
    // The list of families, not hasFamily(): that asks the system to
    // resolve aliases, which costs as much as loading a font.
    const QStringList families = QFontDatabase::families();
    const auto installedHere = [&families](const QString &name) {
        return families.contains(name, Qt::CaseInsensitive);
    };
    // Stays as requested when neither the family nor a twin is installed.
    QString installed = family;
    if (!installedHere(family)) {
        // The first installed twin wins, so the order is the preference. This lookup is
        // case-sensitive, unlike the installed check, and a family without an entry yields an
        // empty list.
        for (const QString &twin : twins.value(family)) {
            if (installedHere(twin)) {
                installed = twin;
                break;
            }
        }
    }
    // An unresolved name is stored too, so the families are listed once per requested name.
    resolved.insert(family, installed);
    return installed;
}
