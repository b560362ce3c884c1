#pragma once
// Fills a configuration tree after login, once per tree. The parameter tables are not read
// yet: a load marks the tree, takes the session's company as the default company and, on
// the main thread, settles the terminal files of the chosen database.

#include <QObject>

class TAbsDataBase;
class TSysCfg;
class TSysCfgGeralDefault;

class TSysCfgLoader : public QObject {
    Q_OBJECT

public:
    // Without pBase the loader works on the default connection.
    explicit TSysCfgLoader(QObject *AOwner = nullptr, TAbsDataBase *pBase = nullptr);

    TAbsDataBase *Base() const { return FBase; }
    void Load(TSysCfg &pSysCfg);

private:
    static void ResolverEmpresaPadrao(TSysCfgGeralDefault &pCfgDefault);
    static void ResolverArquivosTerminal(const TSysCfgGeralDefault &pCfgDefault);

    TAbsDataBase *FBase;
};
