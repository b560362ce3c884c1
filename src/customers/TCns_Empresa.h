#pragma once
// Searches of the party records: code, corporate name, trade name and CNPJ/CPF, each set only
// when given; the names and the document match when they contain the text typed. The
// house's own companies are the parties marked CHK_EMPRESA 'S'.

#include "data/TBasePesquisa.h"
#include "data/dataset/TDataSet.h"

class TCns_Cadastro : public TBasePesquisa {
    Q_OBJECT

public:
    using TBasePesquisa::TBasePesquisa;

    int ID = 0; // 0: any
    QString Razao;
    QString Fantasia;
    QString CNPJ_CPF;

    QString RetornaSQL() override;
    QString RetornaFiltro() override;
    void LimpaFiltro() override;
};

class TCns_Empresa : public TCns_Cadastro {
    Q_OBJECT

public:
    using TCns_Cadastro::TCns_Cadastro;

    QString RetornaFiltro() override;
};
