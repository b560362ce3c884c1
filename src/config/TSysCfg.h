#pragma once
// The configuration tree of one thread: the business settings read after login. Only the
// sections that the lower layers read exist yet; the loader fills what it knows of them.
// A tree is used by its own thread alone.

#include "core/TTipoComumEnums.h"

#include <QMutex>
#include <QString>

#include <array>
#include <memory>
#include <vector>

// Default search period of query screens.
CALDRIX_STORED_ENUM(TDataPadrao, quint8, TSessenta, TEmBranco, TTrintaDias, TCentOitenta)

// How the period is shown, by ordinal (UTF-8).
inline constexpr std::array<const char *, EnumCount<TDataPadrao>> TDataPadraoDescricao
    = { "Últimos 60 dias.", "Em Branco", "Últimos 30 dias.", "Últimos 180 dias." };

// Environment of the electronic invoices.
CALDRIX_STORED_ENUM(TNFEParImpIndentAmbiente, quint8, ParImpAmb_Producao, ParImpAmb_Homologacao)

class TSysCfgGeralDefault {
public:
    qint32 EmpresaId = 0;
    qint32 ClienteId = 0;
    TDataPadrao PesquisaDataPadrao = TDataPadrao::TSessenta;

    // Held by the loader while it resolves the default company and the terminal files.
    QMutex &Critical() { return FCritical; }

private:
    QMutex FCritical;
};

class TSysCfgGeral {
public:
    TSysCfgGeralDefault CfgDefault;
};

class TSysCfgEmpresaFiscalNFCe {
public:
    TNFEParImpIndentAmbiente Ambiente = TNFEParImpIndentAmbiente::ParImpAmb_Producao;
};

class TSysCfgEmpresaFiscalNFe {
public:
    TNFEParImpIndentAmbiente Ambiente = TNFEParImpIndentAmbiente::ParImpAmb_Producao;
};

class TSysCfgEmpresaFiscal {
public:
    TSysCfgEmpresaFiscalNFCe &NFCe() { return FNFCe; }
    TSysCfgEmpresaFiscalNFe &NFe() { return FNFe; }

private:
    TSysCfgEmpresaFiscalNFCe FNFCe;
    TSysCfgEmpresaFiscalNFe FNFe;
};

class TSysCfgEmpresa {
public:
    explicit TSysCfgEmpresa(qint32 pEmpresaId)
        : EmpresaId(pEmpresaId)
    {
    }

    qint32 EmpresaId;
    TSysCfgEmpresaFiscal &Fiscal() { return FFiscal; }

private:
    TSysCfgEmpresaFiscal FFiscal;
};

class TSysCfg {
public:
    // Set when a load of this tree has started, so a failed load is not repeated.
    bool Carregado = false;
    TSysCfgGeral Geral;

    // The company's section; a company not seen yet gets a new section with defaults.
    TSysCfgEmpresa &Empresa(qint32 pEmpresaId);
    const std::vector<std::unique_ptr<TSysCfgEmpresa>> &EmpresasList() const { return FEmpresas; }

private:
    std::vector<std::unique_ptr<TSysCfgEmpresa>> FEmpresas;
};
