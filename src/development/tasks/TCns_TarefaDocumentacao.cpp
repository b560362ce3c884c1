#include "development/tasks/TCns_TarefaDocumentacao.h"

#include "data/TAbsDataBase.h"
#include "data/TAbsQuery.h"
#include "data/TBaseDadosPadrao.h"
#include "data/TPN_DataBase.h"
#include "data/dataset/TField.h"
#include "data/dataset/TTextosCampo.h"

using namespace Qt::StringLiterals;
using namespace TTarefaCampos;

QString TCns_TarefaDocumentacao::RetornaSQL()
{
    QString sql = u"select case when Td.STATUS is null or Td.STATUS = 0 then 'Aguardando Doc.' "
                  "when Td.STATUS = 1 then 'Em Producao' when Td.STATUS = 2 then 'Documentada' "
                  "else 'Nao Documentada' end Status_Doc,\n"
                  "Td.*, Tar.ID TarefaID, Tar.ASSUNTO Tarefa_Assunto, Tar.STATUS Status_Tarefa, "
                  "Tar.DOCUMENTADO TarefaDocumentado, Tar.TIPO TarefaTipo,\n"
                  "Emp.FANTASIA Empresa, Emp.TIPO_SISTEMA Tipo_Sistema, Ver.DESCRICAO Versao, "
                  "Sis.DESCRICAO Sistema, Usu.NOME Usuario\n"
                  "from TAREFA Tar\n"
                  "left join TAREFA_DOCUMENTACAO Td on Tar.ID = Td.FK_TAREFA\n"
                  "inner join CADASTRO Emp on Emp.ID = Tar.FK_CADASTRO\n"
                  "inner join SYS_USUARIO Usu on Usu.ID = Tar.FK_USUARIO\n"
                  "left join VERSAO Ver on Ver.ID = Tar.FK_VERSAO\n"
                  "left join SISTEMA Sis on Sis.ID = Tar.FK_SISTEMA\n"_s;
    const QString filtro = RetornaFiltro();
    if (!filtro.isEmpty())
        sql += u"WHERE "_s + filtro + u'\n';
    return sql + u"ORDER BY Tar.ID DESC"_s;
}

QString TCns_TarefaDocumentacao::RetornaFiltro()
{
    QString filtro;
    TPN_DataBase::Filtro(filtro, u"Tar.STATUS in (8, 9)"_s, true);
    FiltrarIgual(filtro, u"Td.ID"_s, FID);
    FiltrarIgual(filtro, u"Tar.FK_VERSAO"_s, FVersao);
    FiltrarIgual(filtro, u"Tar.FK_CADASTRO"_s, FEmpresa);
    FiltrarIgual(filtro, u"Tar.ID"_s, FTarefaID);
    if (FTipoTarefa >= 0 && FTipoTarefa <= 5)
        TPN_DataBase::FiltraNro(filtro, u"Tar.TIPO"_s, FTipoTarefa, TNumericoFiltro::Igual, true);
    if (FTarefaDoc == TDocStatusAguardandoDoc)
        TPN_DataBase::Filtro(filtro,
            u"(not exists(select id from tarefa_documentacao where fk_tarefa = tar.id) and (tar.DOCUMENTADO = 0))"_s,
            true);
    else if (FTarefaDoc >= TDocStatusDocIniciada && FTarefaDoc <= TDocStatusNaoDocumenta)
        TPN_DataBase::Filtro(filtro,
            u"(exists(select id from tarefa_documentacao where status = %1 and fk_tarefa = tar.id) and "
            "(tar.DOCUMENTADO = %2))"_s.arg(FTarefaDoc)
                .arg(FTarefaDoc == TDocStatusDocFinalizada ? 1 : 0),
            true);
    if (FTipoSistema == 0 || FTipoSistema == 1)
        TPN_DataBase::FiltraNro(filtro, u"Emp.TIPO_SISTEMA"_s, FTipoSistema, TNumericoFiltro::Igual, true);
    return filtro;
}

void TCns_TarefaDocumentacao::LimpaFiltro()
{
    FID = 0;
    FVersao = 0;
    FEmpresa = 0;
    FTarefaID = 0;
    FTipoTarefa = kSemEnumerado;
    FTarefaDoc = kSemEnumerado;
    FTipoSistema = kSemEnumerado;
}

void TCns_TarefaDocumentacao::AfterOpenDtSet()
{
    TBasePesquisa::AfterOpenDtSet();
    static const QStringList tiposSistema { u"Genérico"_s, u"Específico"_s };
    TTextosCampo::Mostrar(FQuery->FieldByName(u"TIPO_SISTEMA"_s), tiposSistema);
    TTextosCampo::Mostrar(FQuery->FieldByName(u"STATUS"_s), TTextosDocumentacao::Status());
    FQuery->First();
}

int TCns_TarefaDocumentacao::VersaoPadrao()
{
    const Variant id = TBaseDadosPadrao::BD()->GetLookup(Variant(1), u"1"_s,
        u"(select FIRST 1 SKIP 1 ID from VERSAO where (1=1) ORDER BY ID DESC) V"_s, u"V.ID"_s, {}, nullptr,
        false);
    return id.IsNull() ? 0 : id.AsInteger();
}

TLinhaDocumentacao TCns_TarefaDocumentacao::Linha() const
{
    TLinhaDocumentacao linha;
    if (!FQuery->Active() || FQuery->IsEmpty())
        return linha;
    const auto inteiro = [this](const QString &pCampo) {
        const TField &campo = FQuery->FieldByName(pCampo);
        return campo.IsNull() ? 0 : campo.AsInteger();
    };
    linha.Existe = true;
    linha.TarefaID = inteiro(u"TAREFAID"_s);
    linha.Assunto = FQuery->FieldByName(u"TAREFA_ASSUNTO"_s).AsString();
    linha.TarefaDocumentado = inteiro(u"TAREFADOCUMENTADO"_s);
    linha.ID = inteiro(u"ID"_s);
    linha.Status = inteiro(u"STATUS"_s);
    linha.Usuario = inteiro(u"FK_USUARIO"_s);
    return linha;
}
