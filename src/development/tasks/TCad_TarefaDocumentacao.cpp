#include "development/tasks/TCad_TarefaDocumentacao.h"

#include "core/TExceptions.h"
#include "data/TAbsDataBase.h"
#include "data/TAbsDtSet.h"
#include "data/TAbsTransaction.h"
#include "data/dataset/TField.h"
#include "data/dataset/TTextosCampo.h"
#include "development/tasks/TTarefaCampos.h"

using namespace Qt::StringLiterals;
using namespace TTarefaCampos;

namespace TTextosDocumentacao {

const QStringList &Status()
{
    static const QStringList textos { u"Aguardando Doc."_s, u"Em Producao"_s, u"Documentada"_s,
        u"Nao Documentada"_s };
    return textos;
}

} // namespace TTextosDocumentacao

namespace {

const QString kNaoIniciada = u"A documentação não foi iniciada, para iniciar clique em Novo!"_s;

void Exigir(bool pCondicao, const QString &pMensagem)
{
    if (!pCondicao)
        throw TExceptionValidacao(pMensagem);
}

} // namespace

void TCad_TarefaDocumentacao::CreateBefore()
{
    TBaseSistema::CreateBefore();
    FDefTabela.SetPrimaryKeys({ u"ID"_s });
    FDefTabela.TableName = u"TAREFA_DOCUMENTACAO"_s;
    FDefTabela.Generator = u"GEN_TAREFA_DOCUMENTACAO"_s;
    FDefTabela.GeneratorField = u"ID"_s;
    FDefTabela.SQL_Select = u"select Td.*, Usu.NOME LKP_USUARIO, Tar.ASSUNTO LKP_ASSUNTO\n"
                            "from TAREFA_DOCUMENTACAO Td\n"
                            "left join SYS_USUARIO Usu on Usu.ID = Td.FK_USUARIO\n"
                            "left join TAREFA Tar on Tar.ID = Td.FK_TAREFA\n"
                            "where Td.ID = :ID"_s;
    FDefTabela.AddLookup(u"SYS_USUARIO"_s, u"ID"_s, u"NOME"_s, u"FK_USUARIO"_s, u"LKP_USUARIO"_s, ftString,
        80, {}, true, TTipoLookup::TpLk_Generico);
    FDefTabela.AddLookup(u"TAREFA"_s, u"ID"_s, u"ASSUNTO"_s, u"FK_TAREFA"_s, u"LKP_ASSUNTO"_s, ftString, 80,
        {}, true, TTipoLookup::TpLk_Generico);
}

void TCad_TarefaDocumentacao::CreateAfter()
{
    TBaseSistema::CreateAfter();
    FDtSet->OnNewRecord = [this](TDataSet *pDataSet) { DataSetNewRecord(pDataSet); };
    TField &status = *Campo(u"STATUS"_s);
    status.OnGetText = [this](TField *Sender, QString &pText, bool pDisplayText) {
        FieldGetText(Sender, pText, pDisplayText);
    };
    status.OnSetText = [this](TField *Sender, const QString &pText) { FieldSetText(Sender, pText); };
    // The task's flag goes with the row's own write.
    FDtSet->SetOnBeforeSendReg([this](TAbsDtSet *, TRegStatus) {
        if (FFlagTarefa >= 0)
            SetFlagDocumentacaoTarefa(FTarefaFlag, FFlagTarefa);
        FFlagTarefa = -1;
    });
}

void TCad_TarefaDocumentacao::FieldGetText(TField *Sender, QString &pText, bool)
{
    pText = TTextosCampo::Texto(TTextosDocumentacao::Status(), *Sender);
}

void TCad_TarefaDocumentacao::FieldSetText(TField *Sender, const QString &pText)
{
    TTextosCampo::Guardar(TTextosDocumentacao::Status(), *Sender, pText, kRegrasTextos);
}

void TCad_TarefaDocumentacao::DataSetNewRecord(TDataSet *)
{
    if (!EmEstadoNormal(*FDtSet))
        return;
    Campo(u"FK_USUARIO"_s)->SetAsInteger(UsuarioLogado());
    Campo(u"LKP_USUARIO"_s)->SetAsString(TDadosGerais::getInstance().UsuarioAtual().Nome);
    Campo(u"DATA_HORA_INICIO"_s)->SetAsDateTime(FTransaction->AbsDataBase()->GetDateTime());
    Campo(u"STATUS"_s)->SetAsInteger(TDocStatusDocIniciada);
}

void TCad_TarefaDocumentacao::SetFlagDocumentacaoTarefa(int pTarefaID, int pSimNao)
{
    FTransaction->AbsDataBase()->ExecuteSQL(FTransaction,
        u"UPDATE TAREFA SET DOCUMENTADO =:DOCUMENTADO where ID = :ID"_s,
        { Variant(pSimNao), Variant(pTarefaID) });
}

void TCad_TarefaDocumentacao::Enviar()
{
    try {
        SendToDB();
    } catch (...) {
        FFlagTarefa = -1;
        throw;
    }
}

// A failed write leaves no pending row behind to be sent again later: the row as stored, or none.
void TCad_TarefaDocumentacao::Descartar(int pID)
{
    Cancelar();
    FDtSet->EmptyDataSet();
    if (pID != 0)
        LoadFromDB({ pID });
}

void TCad_TarefaDocumentacao::Iniciar(const TLinhaDocumentacao &pLinha)
{
    Exigir(pLinha.Existe,
        u"Para realizar uma nova documentação é necessário pesquisar e selecionar uma tarefa!"_s);
    Exigir(pLinha.Status != TDocStatusDocIniciada,
        u"Documentação já está em produção, para alterar clique em Editar!"_s);
    Exigir(pLinha.Status != TDocStatusDocFinalizada && pLinha.Status != TDocStatusNaoDocumenta,
        u"Não é possivel iniciar uma documentação que já esteja Finalizada/Não Documentada!"_s);
    Incluir();
    Campo(u"FK_TAREFA"_s)->SetAsInteger(pLinha.TarefaID);
    Campo(u"LKP_ASSUNTO"_s)->SetAsString(pLinha.Assunto);
    Gravar();
    try {
        SendToDB();
    } catch (const Exception &) {
        Descartar(0);
        const bool outra = FTransaction->AbsDataBase()
                               ->GetLookup(pLinha.TarefaID, u"FK_TAREFA"_s, u"TAREFA_DOCUMENTACAO"_s, u"ID"_s,
                                   {}, nullptr, false)
                               .IsNull()
            == false;
        if (outra)
            throw TExceptionValidacao(u"A documentação desta tarefa já foi iniciada em outra estação!"_s);
        throw;
    }
    Editar();
}

void TCad_TarefaDocumentacao::EditarDocumentacao(const TLinhaDocumentacao &pLinha)
{
    Exigir(pLinha.Existe, u"Para editar uma documentação é necessário pesquisar e selecionar uma tarefa!"_s);
    Exigir(pLinha.Status != TDocStatusDocFinalizada && pLinha.Status != TDocStatusNaoDocumenta,
        u"Não é possivel editar uma documentação que já esteja Finalizada/Não Documentada!"_s);
    Exigir(pLinha.ID != 0, kNaoIniciada);
    LoadFromDB({ pLinha.ID });
    Exigir(!FDtSet->IsEmpty(), kNaoIniciada);
    Editar();
}

void TCad_TarefaDocumentacao::Finalizar(const TLinhaDocumentacao &pLinha)
{
    Exigir(
        pLinha.Existe, u"Para finalizar uma documentação é necessário pesquisar e selecionar uma tarefa!"_s);
    Encerrar(pLinha, TDocStatusDocFinalizada);
}

void TCad_TarefaDocumentacao::NaoDocumentar(const TLinhaDocumentacao &pLinha)
{
    Exigir(pLinha.Existe, u"Por favor pesquise e selecione uma tarefa!"_s);
    Encerrar(pLinha, TDocStatusNaoDocumenta);
}

void TCad_TarefaDocumentacao::Encerrar(const TLinhaDocumentacao &pLinha, TDocumentacaoStatus pStatus)
{
    Exigir(pLinha.ID != 0, kNaoIniciada);
    LoadFromDB({ pLinha.ID });
    Exigir(!FDtSet->IsEmpty(), kNaoIniciada);
    // Another workstation may have moved the row since the list was read.
    const int status = Campo(u"STATUS"_s)->AsInteger();
    const int usuario = Campo(u"FK_USUARIO"_s)->AsInteger();
    const bool finalizar = pStatus == TDocStatusDocFinalizada;
    Exigir(status != pStatus,
        finalizar ? u"Documentação já está finalizada!"_s : u"Documentação já está Não Documenta!"_s);
    Exigir(usuario == UsuarioLogado(),
        finalizar ? u"Não é possivel finalizar uma documentação de outro usuário!"_s
                  : u"Não é possivel alterar uma documentação de outro usuário!"_s);
    Exigir(status == TDocStatusDocIniciada,
        finalizar ? u"Somente documentações em produção podem ser finalizadas!"_s
                  : u"Somente documentações em produção podem ser alteradas para não documenta!"_s);
    Editar();
    Campo(u"STATUS"_s)->SetAsInteger(pStatus);
    Campo(u"DATA_HORA_FIM"_s)->SetAsDateTime(FTransaction->AbsDataBase()->GetDateTime());
    Gravar();
    FTarefaFlag = Campo(u"FK_TAREFA"_s)->AsInteger();
    FFlagTarefa = finalizar ? 1 : 0;
    try {
        Enviar();
    } catch (...) {
        Descartar(pLinha.ID);
        throw;
    }
}

bool TCad_TarefaDocumentacao::ExcluirDocumentacao(
    const TLinhaDocumentacao &pLinha, const std::function<bool()> &pConfirmar)
{
    if (!pLinha.Existe)
        return false;
    Exigir(pLinha.ID != 0, u"Não é possível excluir pois a Documentação não foi iniciada!"_s);
    LoadFromDB({ pLinha.ID });
    Exigir(!FDtSet->IsEmpty(), u"Não é possível excluir pois a Documentação não foi iniciada!"_s);
    if (pConfirmar && !pConfirmar())
        return false;
    // A finished documentation read as such now resets the flag, whatever the list showed.
    const bool documentada
        = pLinha.TarefaDocumentado == 1 || Campo(u"STATUS"_s)->AsInteger() == TDocStatusDocFinalizada;
    Excluir();
    if (documentada) {
        FTarefaFlag = pLinha.TarefaID;
        FFlagTarefa = 0;
    }
    try {
        Enviar();
    } catch (...) {
        Descartar(pLinha.ID);
        throw;
    }
    return true;
}
