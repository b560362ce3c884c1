#include "development/admin/TCad_StatusServidor.h"

#include "core/TTipoComumEnums.h"
#include "data/TAbsDtSet.h"
#include "data/TAbsQuery.h"
#include "data/TPN_DataBase.h"
#include "data/dataset/TField.h"
#include "data/dataset/TTextosCampo.h"
#include "development/tasks/TTarefaCampos.h"
#include "development/versions/TCamposVersao.h"
#include "support/setup/TFiltrosSuporte.h"

using namespace Qt::StringLiterals;

namespace {

constexpr TTextosCampo::TRegras kRegras { .EmBranco = TTextosCampo::TEmBranco::Limpa,
    .ForaDaLista = TTextosCampo::TForaDaLista::MostraCodigo };

} // namespace

namespace TTextosStatusServidor {

const QStringList &Tipos()
{
    static const QStringList textos { u"Ping"_s, u"Site Online"_s, u"Novo Arquivo"_s, u"Programa Rodando"_s,
        u"Espaço em Disco"_s, u"Firebird Rodando"_s, u"MySQL Rodando"_s, u"DataSnap Rodando"_s,
        u"Status do Agendador"_s, u"Espaço em Disco MySQL"_s };
    return textos;
}

const QStringList &Status()
{
    static const QStringList textos { u"Ativo"_s, u"Inativo"_s };
    return textos;
}

} // namespace TTextosStatusServidor

void TCad_StatusServidor::CreateBefore()
{
    TBaseSistema::CreateBefore();
    FDefTabela.SetPrimaryKeys({ u"ID"_s });
    FDefTabela.TableName = u"STATUS_SERVIDOR"_s;
    FDefTabela.Generator = u"GEN_STATUS_SERVIDOR"_s;
    FDefTabela.GeneratorField = u"ID"_s;
    FDefTabela.SQL_Select = u"select S.* from STATUS_SERVIDOR S where S.ID = :ID"_s;
}

void TCad_StatusServidor::CreateAfter()
{
    TBaseSistema::CreateAfter();
    TTextosCampo::Ligar(*Campo(u"TIPO"_s), TTextosStatusServidor::Tipos(), kRegras);
    TTextosCampo::Ligar(*Campo(u"STATUS"_s), TTextosStatusServidor::Status(), kRegras);
    FDtSet->OnNewRecord = [this](TDataSet *) {
        if (!TTarefaCampos::EmEstadoNormal(*FDtSet))
            return;
        Campo(u"TIPO"_s)->SetAsInteger(int(TTipoChecagemStatus::TTpChcgSt_Ping));
        Campo(u"STATUS"_s)->SetAsInteger(int(TStatusChecagemStatus::TStChcgSt_Ativo));
    };
    FDtSet->BeforePost = [this](TDataSet *pDataSet) { DataSetBeforePost(pDataSet); };
}

void TCad_StatusServidor::DataSetBeforePost(TDataSet *)
{
    if (!TTarefaCampos::EmEstadoNormal(*FDtSet) || TCamposVersao::Excluindo(*FDtSet))
        return;
    TCamposVersao::Exigir(*Campo(u"DESCRICAO"_s), u"Informe a descrição do monitoramento!"_s);
    TCamposVersao::Exigir(*Campo(u"TIPO"_s), u"Informe o tipo de checagem!"_s);
    TCamposVersao::Exigir(*Campo(u"ENDERECO"_s), u"Informe o endereço a ser checado!"_s);
}

QString TCns_StatusServidor::RetornaSQL()
{
    return TFiltrosSuporte::Montar(u"select S.* from STATUS_SERVIDOR S"_s, RetornaFiltro(), u"S.DESCRICAO"_s);
}

QString TCns_StatusServidor::RetornaFiltro()
{
    QString filtro;
    TTarefaCampos::FiltrarIgual(filtro, u"S.ID"_s, ID);
    TFiltrosSuporte::FiltrarDescricao(filtro, u"S.DESCRICAO"_s, Descricao);
    if (Tipo >= 0)
        TPN_DataBase::FiltraNro(filtro, u"S.TIPO"_s, Tipo, TNumericoFiltro::Igual, true);
    if (Status >= 0)
        TPN_DataBase::FiltraNro(filtro, u"S.STATUS"_s, Status, TNumericoFiltro::Igual, true);
    return filtro;
}

void TCns_StatusServidor::LimpaFiltro()
{
    ID = 0;
    Descricao.clear();
    Tipo = kTodos;
    Status = kTodos;
}

void TCns_StatusServidor::AfterOpenDtSet()
{
    TBasePesquisa::AfterOpenDtSet();
    TTextosCampo::Mostrar(FQuery->FieldByName(u"TIPO"_s), TTextosStatusServidor::Tipos());
    TTextosCampo::Mostrar(FQuery->FieldByName(u"STATUS"_s), TTextosStatusServidor::Status());
}

void TCns_StatusServidor::AtribuirParametros(TAbsQuery &pQuery)
{
    TFiltrosSuporte::AtribuirDescricao(pQuery, Descricao);
}
