#pragma once
// The house's own companies: party records (CADASTRO) that are always marked CHK_EMPRESA 'S'
// and must name their ICMS contributor kind, with their fiscal profile (CADASTRO_FISCAL) as a
// detail. The tax regime and the CRT of the profile are stored as the position of their text
// in the shared text tables below, and shown and typed as those texts.

#include "customers/TCad_Cadastro.h"
#include "customers/TCad_CadastroFiscal.h"

#include <QStringList>

// The texts of TCadRegimeApuracaoICMS and TTrbtCRT, in ordinal order.
const QStringList &TextosRegimeApuracaoICMS();
const QStringList &TextosCRT();

class TCad_Empresa : public TCad_Cadastro {
    Q_OBJECT

public:
    using TCad_Cadastro::TCad_Cadastro;

    // The lowest ID from 1 to 100 no party has; 101 when all are taken, which may itself be
    // taken (the caller's save then reports the duplicate).
    int GetEmpresaCodigo();
    // The company as saved (by its current ID) in indented JSON: "CNPJ", "RAZAO", "FANTASIA",
    // "CEI" (with a fiscal row), "ENDERECO_FATURA" (with a billing address) and
    // "END_PRESTACAO_SERVICO" (always, one object per service-provision address).
    QString GetJsonAtual();

    // One line of an address: "AV PAULISTA, 1000, BELA VISTA, SAO PAULO/SP - CEP: 01310-100".
    static QString TextoEndereco(const TDataSet &pEndereco);

protected:
    void DataSetNewRecord(TDataSet *pDataSet) override;
    void DataSetBeforePost(TDataSet *pDataSet) override;
};
