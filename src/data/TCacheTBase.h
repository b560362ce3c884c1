#pragma once
// Each connection's cache of table columns and of the database build number. One catalogue
// query per requested name fills the entries of every table whose name begins with it; a
// table that does not exist is kept as an empty list so it is not asked for again. Every
// operation holds the lock for its whole work, the catalogue query included.

#include "core/TExceptions.h"

#include <QHash>
#include <QList>
#include <QRecursiveMutex>
#include <QString>

class QObject;
class TAbsDataBase;
class TDataSet;

class TCacheTBase {
public:
    struct TCampoCacheTBase {
        QString Campo;
        QString Calculado; // "S" computed, "N" stored
        QString ID64; // "S" for the 64-bit key domain
        QString EhNumero;
        QString Tipo; // the domain
        int Casas = 0;
        QString IsFK; // a constraint whose index holds the column
        bool IsFKNull = true;
    };
    using TCamposCacheTBase = QList<TCampoCacheTBase>;

    struct TTabelaCacheTBase {
        QString Nome;
        TCamposCacheTBase Campos;
    };

    // pDataBase must be a TAbsDataBase.
    explicit TCacheTBase(QObject *pDataBase);
    TCacheTBase(const TCacheTBase &) = delete;
    TCacheTBase &operator=(const TCacheTBase &) = delete;

    // pDataSet must be a TAbsMemDataSet; it is redefined with the seven column fields and
    // holds one row per column, in column order, positioned on the first.
    void GetCacheTBase(TDataSet *pDataSet, const QString &pTabela);
    // 0 for a column the table does not have.
    int GetCasaDecimais(const QString &pTabela, const QString &pCampo);
    // 0 while it cannot be read; asked again on the next call then.
    int GetBuildBD();
    // A blank name forgets every table; otherwise only that one goes, not the tables
    // loaded with it by prefix.
    void Clear(const QString &pTabela = QString());

private:
    static QString Chave(const QString &pTabela);
    static void ExigirTabela(const QString &pTabela);
    // The lock is held.
    const TCamposCacheTBase &Carregar(const QString &pChave);
    QList<TTabelaCacheTBase> LerCatalogo(const QString &pChave);

    QHash<QString, TCamposCacheTBase> FCache;
    TAbsDataBase *FDataBase;
    // Reentrant: a lost connection found while loading reconnects, and that clears the cache.
    QRecursiveMutex FLock;
    int FBuildBD = 0;
};
