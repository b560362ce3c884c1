#pragma once
// Fills the house-profile configuration of the logged-in user. Every Load reads the
// database again and overwrites the fields; there is no loaded flag.

#include "config/TSysCfgLoaderDefault.h"

#include <memory>

class TAbsSQL;
class TSysCfgNorvia;

class TSysCfgNorviaLoader : public TSysCfgLoaderDefault {
    Q_OBJECT
public:
    explicit TSysCfgNorviaLoader(QObject *AOwner = nullptr, TAbsDataBase *pBase = nullptr);
    ~TSysCfgNorviaLoader() override;

    // A failure rolls back and raises with "Erro ao carregar configurações (Norvia)" and a
    // carriage return before the message; fields read before it keep their new values.
    void Load(TSysCfgNorvia &pSysCfg);

private:
    std::unique_ptr<TAbsSQL> FSQLUsuario;
};
