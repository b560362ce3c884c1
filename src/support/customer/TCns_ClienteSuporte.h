#pragma once
// The customer list of the support customer screen: the party search limited to customers with
// a billing address, with what support reads at a glance (phone, contact, whether the customer
// is negativated, what kind of replication it has) and the company-group, version, system,
// attendance-type and exact CNPJ/CPF criteria. Every criterion holds for one Abrir.
//
// LKP_REPL_TIPO, the first that holds: "Não Possui" (replication off), "Não Configurada" (no
// satellite of the customer's own), "Apenas Backup" (one satellite among the centrals of the
// customer's group that serve it), "Multiloja".

#include "customers/TCns_Cadastro.h"

class TCns_ClienteSuporte : public TCns_Cadastro {
    Q_OBJECT

public:
    using TCns_Cadastro::TCns_Cadastro;

    int Empresa_Grupo = 0;
    int Versao = 0;
    int Sistema = 0;
    // 0 "Normal", 1 "Preferencial"; any other value: any.
    quint8 TipoAtendimento = 255;
    // Compared with CNPJ_CPF as stored, punctuation included.
    QString CNPJ_CPF_Diferenciado;

    QString RetornaSQL() override;
    QString RetornaFiltro() override;
    void LimpaFiltro() override;

private:
    bool JuntaGrupo() const;
};
