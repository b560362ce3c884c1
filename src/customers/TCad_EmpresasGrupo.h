#pragma once
// Company groups (CADASTRO_GRUPO): the parties of one business group, its head office
// (CADASTRO_GRUPO_MATRIZ), the member parties (CADASTRO.FK_CADASTRO_GRUPO) and the house's
// replication data centres of the group with their satellites. The members and the head
// office are details of the group record: one save writes the three in one transaction.
//
// Deleting a group deletes only its row; the database then removes its head-office row and
// clears its members' group (schema 065).

#include "customers/TCad_Cliente.h"
#include "data/TBasePesquisa.h"
#include "data/TBaseSistema.h"

#include <QStringList>

class TDataSet;

class TCad_EmpresasGrupo : public TBaseSistema {
    Q_OBJECT

public:
    using TBaseSistema::TBaseSistema;

    // TCadastroStatus: "Indefinido", "Ativo", "Inativo".
    static const QStringList &TextosStatus();
    // TAtendimentoTipo: "Normal", "Preferencial".
    static const QStringList &TextosTipoAtendimento();

protected:
    void CreateBefore() override;
    void CreateDtSet() override;
    void CreateAfter() override;

    void CampoGetTexto(TField *Sender, QString &pText, bool pDisplayText);
    void CampoSetTexto(TField *Sender, const QString &pText);
    void DataSetNewRecord(TDataSet *pDataSet);
    void DataSetBeforePost(TDataSet *pDataSet);
};

// The active member parties of a group, as customer rows. Loaded with the keys 0 and the
// group's ID: no party has ID 0, so only the group's active parties are read.
class TCad_EmpresaGrupoItem : public TCad_Cliente {
    Q_OBJECT

public:
    using TCad_Cliente::TCad_Cliente;

protected:
    void CreateBefore() override;
};

// The group's head office, LKP_EMPRESA_MATRIZ its name.
class TCad_EmpresaGrupoMatriz : public TBaseSistema {
    Q_OBJECT

public:
    using TBaseSistema::TBaseSistema;

protected:
    void CreateBefore() override;
};

// The group search: one row per group and head office, RAZAO_SOCIAL the head office's name.
class TCns_EmpresasGrupo : public TBasePesquisa {
    Q_OBJECT

public:
    using TBasePesquisa::TBasePesquisa;

    int FID = 0;
    QString FDescricao;
    double FValor_Limite_Credito = 0;
    // 0, 1 or 2; any other value: every status.
    int FStatus = 255;

    QString RetornaSQL() override;
    QString RetornaFiltro() override;
    void LimpaFiltro() override;
};

// The data centres of a group that have at least one satellite.
class TCns_EmpresaGrupoDataCenter : public TBasePesquisa {
    Q_OBJECT

public:
    using TBasePesquisa::TBasePesquisa;

    int FID_GRUPO = 0;

    QString RetornaSQL() override;
    QString RetornaFiltro() override { return QString(); }
    void LimpaFiltro() override { FID_GRUPO = 0; }
};

// The satellites of one data centre that belong to active members of a group.
class TCns_EmpresaGrupoReplicacao : public TBasePesquisa {
    Q_OBJECT

public:
    using TBasePesquisa::TBasePesquisa;

    int FID_RepCentral = 0;
    int FID_Grupo = 0;

    QString RetornaSQL() override;
    QString RetornaFiltro() override { return QString(); }
    void LimpaFiltro() override;
    void AfterOpenDtSet() override;
};
