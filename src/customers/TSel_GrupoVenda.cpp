#include "customers/TSel_GrupoVenda.h"

#include "core/TDadosGerais.h"
#include "core/TExceptions.h"
#include "data/TAbsDtSet.h"
#include "data/TAbsTransaction.h"
#include "data/TDtSetTemp.h"

#include <QScopeGuard>

using namespace Qt::StringLiterals;

void TCad_GrupoVenda::CreateBefore()
{
    TBaseSistema::CreateBefore();
    FDefTabela.TableName = u"CADASTRO_GRUPO_VENDA"_s;
    FDefTabela.Generator = u"GEN_CADASTRO_GRUPO_VENDA"_s;
    FDefTabela.GeneratorField = u"ID"_s;
    FDefTabela.SetPrimaryKeys({ u"ID"_s });
    FDefTabela.SQL_Select = u"select *\rfrom CADASTRO_GRUPO_VENDA\rwhere ID = :ID"_s;
}

void TCad_GrupoVendaItem::CreateBefore()
{
    TBaseSistema::CreateBefore();
    FDefTabela.TableName = u"CADASTRO_GRUPO_VENDA_ITEM"_s;
    FDefTabela.Generator = u"GEN_CADASTRO_GRUPO_VENDA_ITEM"_s;
    FDefTabela.GeneratorField = u"ID"_s;
    FDefTabela.SetPrimaryKeys({ u"ID"_s });
    FDefTabela.FieldKeyMaster = u"ID"_s;
    FDefTabela.FieldKeyDetail = u"FK_CADASTRO_GRUPO_VENDA"_s;
    FDefTabela.SQL_Select = u"select CadGrIt.*, Cad.RAZAO_SOCIAL LKP_CADASTRO\n"
                            "from CADASTRO_GRUPO_VENDA_ITEM CadGrIt\n"
                            "left join CADASTRO Cad on Cad.ID = CadGrIt.FK_CADASTRO\n"
                            "where CadGrIt.FK_CADASTRO_GRUPO_VENDA = :FK_CADASTRO_GRUPO_VENDA"_s;
    FDefTabela.AddLookup(u"CADASTRO"_s, u"ID"_s, u"RAZAO_SOCIAL"_s, u"FK_CADASTRO"_s, u"LKP_CADASTRO"_s,
        ftString, 50, {}, false, TTipoLookup::TpLk_Cliente);
}

void TSel_GrupoVenda::AfterConstruction()
{
    FDtSet->FieldDefs().Add(u"ID"_s, ftInteger);
    FDtSet->FieldDefs().Add(u"DESCRICAO"_s, ftString, 80);
    TBaseSelecao::AfterConstruction();
}

QString TSel_GrupoVenda::RetornaSQLSelecao()
{
    return u"SELECT DISTINCT Gr.ID,DESCRICAO\rFROM CADASTRO_GRUPO_VENDA Gr\r"
           "INNER JOIN CADASTRO_GRUPO_VENDA_ITEM GrIt on GrIt.FK_CADASTRO_GRUPO_VENDA=Gr.ID and GrIt.FK_CADASTRO="_s
        + QString::number(TDadosGerais::getInstance().UsuarioAtual().FuncionarioInt) + u" AND GrIt.TIPO="_s
        + QString::number(TCad_GrupoVendaItem::TipoVendedor);
}

void TSel_GrupoVenda::Abrir()
{
    TBaseSelecao::Abrir();
    LoadFromDB();
    FDtSet->First();
}

void TSel_GrupoVenda::IncluirNoGrupo(int pGrupoId, int pClienteId)
{
    FGrupo->LoadFromDBChildrens({ Variant(pGrupoId) });
    TDataSet &itens = *FItem->DtSet();
    if (itens.Locate(
            u"FK_CADASTRO;TIPO"_s, { Variant(pClienteId), Variant(TCad_GrupoVendaItem::TipoCliente) }))
        return;
    FItem->Incluir();
    FItem->Campo(u"FK_CADASTRO"_s)->SetAsInteger(pClienteId);
    FItem->Campo(u"TIPO"_s)->SetAsInteger(TCad_GrupoVendaItem::TipoCliente);
    FItem->Gravar();
    FGrupo->Gravar();
    FGrupo->SendToDB();
}

void TSel_GrupoVenda::IncluirClienteGrupo(int pClienteId)
{
    if (!FGrupo) {
        FGrupo = TBaseSistema::Create<TCad_GrupoVenda>(this);
        FItem = TBaseSistema::Create<TCad_GrupoVendaItem>(FGrupo);
    }
    FDtSet->DisableControls();
    const auto restaurar = qScopeGuard([this] {
        Filtrar(BsSelFltr_NaoFiltrar);
        FDtSet->EnableControls();
    });
    Filtrar(BsSelFltr_Selecionados);
    if (FDtSet->IsEmpty())
        throw TExceptionValidacao(u"É necessário informar ao menos um grupo de venda para o cliente!"_s);
    QList<int> grupos;
    for (FDtSet->First(); !FDtSet->Eof(); FDtSet->Next())
        grupos << FDtSet->FieldByName(u"ID"_s).AsInteger();
    // Every group or none: the groups share the selection's transaction.
    EmTransacao(*FTransaction, [&] {
        for (const int grupo : grupos)
            IncluirNoGrupo(grupo, pClienteId);
    });
}
