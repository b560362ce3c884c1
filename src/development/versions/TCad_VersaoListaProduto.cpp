#include "development/versions/TCad_VersaoListaProduto.h"

#include "core/TDadosGerais.h"
#include "core/TExceptions.h"
#include "data/TAbsDtSet.h"
#include "data/TBaseDadosPadrao.h"
#include "data/TPN_Anexo.h"
#include "data/TPN_DataBase.h"
#include "data/dataset/TField.h"
#include "development/tasks/TTarefaCampos.h"
#include "development/versions/TCamposVersao.h"
#include "support/setup/TFiltrosSuporte.h"

using namespace Qt::StringLiterals;

void TCad_VersaoListaProduto::CreateBefore()
{
    TBaseSistema::CreateBefore();
    FDefTabela.SetPrimaryKeys({ u"ID"_s });
    FDefTabela.TableName = u"VERSAO_LISTA_PRODUTO"_s;
    FDefTabela.Generator = u"GEN_VERSAO_LISTA_PRODUTO"_s;
    FDefTabela.GeneratorField = u"ID"_s;
    FDefTabela.SQL_Select
        = uR"(select LP.*, C.RAZAO_SOCIAL LKP_CLIENTE, V.DESCRICAO LKP_VERSAO, U.NOME LKP_USUARIO
from VERSAO_LISTA_PRODUTO LP
left join CADASTRO C on C.ID = LP.FK_CADASTRO
left join VERSAO V on V.ID = LP.FK_VERSAO
left join SYS_USUARIO U on U.ID = LP.FK_USUARIO
where LP.ID = :ID)"_s;
    FDefTabela.AddLookup(u"CADASTRO"_s, u"ID"_s, u"RAZAO_SOCIAL"_s, u"FK_CADASTRO"_s, u"LKP_CLIENTE"_s,
        ftString, 150, {}, true, TTipoLookup::TpLk_Cliente);
    FDefTabela.AddLookup(u"VERSAO"_s, u"ID"_s, u"DESCRICAO"_s, u"FK_VERSAO"_s, u"LKP_VERSAO"_s, ftString, 100,
        {}, true, TTipoLookup::TpLk_Generico);
    FDefTabela.AddLookup(u"SYS_USUARIO"_s, u"ID"_s, u"NOME"_s, u"FK_USUARIO"_s, u"LKP_USUARIO"_s, ftString,
        100, {}, true, TTipoLookup::TpLk_Generico);
}

void TCad_VersaoListaProduto::CreateAfter()
{
    TBaseSistema::CreateAfter();
    FDtSet->OnNewRecord = [this](TDataSet *pDataSet) { DataSetNewRecord(pDataSet); };
    FDtSet->BeforePost = [this](TDataSet *pDataSet) { DataSetBeforePost(pDataSet); };
}

void TCad_VersaoListaProduto::DataSetNewRecord(TDataSet *)
{
    if (!TTarefaCampos::EmEstadoNormal(*FDtSet))
        return;
    TCamposVersao::PreencherAutoria(*this);
}

void TCad_VersaoListaProduto::DataSetBeforePost(TDataSet *)
{
    if (!TTarefaCampos::EmEstadoNormal(*FDtSet) || TCamposVersao::Excluindo(*FDtSet))
        return;
    TCamposVersao::Exigir(*Campo(u"FK_CADASTRO"_s), u"Informe o cliente!"_s);
    TCamposVersao::Exigir(*Campo(u"LKP_CLIENTE"_s), u"Informe um cliente cadastrado!"_s);
    TCamposVersao::Exigir(*Campo(u"FK_VERSAO"_s), u"Informe a versão!"_s);
    if (Campo(u"ARQUIVO"_s)->IsNull())
        throw TExceptionValidacao(u"Selecione o arquivo da lista de produtos!"_s);
}

void TCad_VersaoListaProduto::NewFile(const QString &pFileName)
{
    const QString nome = TPN_Anexo::NewFile(pFileName, *Campo(u"ARQUIVO"_s));
    Campo(u"ARQUIVO_NOME"_s)->SetAsString(nome);
}

void TCad_VersaoListaProduto::AbrirArquivo(QObject *pDono)
{
    if (FDtSet->IsEmpty() || Campo(u"ARQUIVO"_s)->IsNull())
        throw TExceptionValidacao(u"Essa lista de produtos não tem arquivo!"_s);
    TPN_Anexo::AbrirAnexo(Campo(u"ARQUIVO"_s)->AsBytes(), Campo(u"ARQUIVO_NOME"_s)->AsString(), pDono);
}

QString TCns_VersaoListaProduto::RetornaSQL()
{
    return TFiltrosSuporte::Montar(uR"(select LP.ID, LP.FK_CADASTRO, C.RAZAO_SOCIAL LKP_CLIENTE, LP.FK_VERSAO,
  V.DESCRICAO LKP_VERSAO, LP.ARQUIVO_NOME, LP.DATA_HORA
from VERSAO_LISTA_PRODUTO LP
left join CADASTRO C on C.ID = LP.FK_CADASTRO
left join VERSAO V on V.ID = LP.FK_VERSAO)"_s,
        RetornaFiltro(), u"LP.ID desc"_s);
}

QString TCns_VersaoListaProduto::RetornaFiltro()
{
    QString filtro;
    TTarefaCampos::FiltrarIgual(filtro, u"LP.ID"_s, ID);
    TTarefaCampos::FiltrarIgual(filtro, u"LP.FK_CADASTRO"_s, Cliente);
    TTarefaCampos::FiltrarIgual(filtro, u"LP.FK_VERSAO"_s, Versao);
    return filtro;
}

void TCns_VersaoListaProduto::LimpaFiltro()
{
    ID = 0;
    Cliente = 0;
    Versao = 0;
}
