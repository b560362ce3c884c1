#pragma once
// A task typed in one step and handed straight to a developer: the entry, its attachments and
// its referenced tasks are typed into three in-memory sets, and Gravar turns them into one task
// in "Aguardando Desenvolvimento" (4) with one approved solicitation item ("OK"), one hand-over
// row, the attachments and the references, all written by the task's SendToDB in one
// transaction. The typing user is requester and analyst.
//
// The developer is taken by his id (TQ_FK_DESENVOLVEDOR, set by the screen from the chosen list
// entry), never looked up again by his name: two users of one name are never confused. His
// alert 22 is stored by the hand-over record inside the same write, so a failed save alerts
// nobody and the retry alerts once, for the row that exists.
//
// A failed save leaves the records empty and the three sets as typed, so the user corrects and
// saves again; nothing of the failed attempt is written. A save whose commit was cut off with the
// connection may have arrived: the next save reads it back before anything is sent again.

#include <QObject>
#include <QString>
#include <QStringList>

class TAbsDtSrc;
class TAbsMemDataSet;
class TCad_Tarefa;
class TCad_TarefaAnexo;
class TCad_TarefaItem;
class TCad_TarefaReferenciada;
class TCad_TarefaRequisicao;
class TField;

class TCad_TarefaSimplificada : public QObject {
    Q_OBJECT

public:
    explicit TCad_TarefaSimplificada(QObject *AOwner = nullptr);
    ~TCad_TarefaSimplificada() override;

    // "Digitação", "Análise", "Desenvolvimento", "Teste" by TA_MOMENTO_ORIGEM 0 to 3.
    static const QStringList &TextosMomentoOrigem();
    // "Erro", "Nova Função", "Divergencia" by the reference's TIPO 0 to 2.
    static const QStringList &TextosTipoReferencia();

    void Incluir();
    void Cancelar();
    // Raises TExceptionValidacao with the text of whatever refused the save. After a save whose
    // commit was cut off, the next one reads back first: the task that arrived raises
    // TExceptionRegistroAlterado naming it, with nothing written again (TExceptionValidacao when
    // a new entry was begun since, which the save after writes).
    void Gravar();

    // Loads a file into the current attachment row (in insert or edit): a missing one raises
    // "Arquivo não encontrado!", one over 10,485,760 bytes "O Arquivo não pode ser maior que
    // 10mb!"; the row is then left as it was, still open.
    void NewFile(const QString &pFileName);

    void IncluirAnexo();
    void EditarAnexo();
    void GravarAnexo();
    void CancelarAnexo();
    void ExcluirAnexo();

    void IncluirTarefaReferenciada();
    void EditarTarefaReferenciada();
    void GravarTarefaReferenciada();
    void CancelarTarefaReferenciada();
    void ExcluirTarefaReferenciada();

    // Owned by this object; the four details are owned by FCadastro.
    TCad_Tarefa *FCadastro = nullptr;
    TCad_TarefaItem *FCadastroItem = nullptr;
    TCad_TarefaRequisicao *FCadastroReq = nullptr;
    TCad_TarefaAnexo *FTarefaAnexo = nullptr;
    TCad_TarefaReferenciada *FTarefaReferenciada = nullptr;

    TAbsMemDataSet *FDtSet = nullptr;
    TAbsDtSrc *FDtSrc = nullptr;
    TAbsMemDataSet *FDtSetAnexos = nullptr;
    TAbsDtSrc *FDtSrcAnexos = nullptr;
    TAbsMemDataSet *FDtSetTarefaReferenciada = nullptr;
    TAbsDtSrc *FDtSrcTarefaReferenciada = nullptr;

protected:
    virtual void FieldGetText(TField *Sender, QString &pText, bool pDisplayText);
    virtual void FieldSetText(TField *Sender, const QString &pText);

private:
    void CriarConjuntos();
    void LigarTextos(TField &pCampo);
    void GravarTarefa();
    void DescartarTentativa();
    void ConferirTarefaIncerta();

    // A new entry was begun while a save cut off at its commit was not yet read back.
    bool FEntradaAposIncerta = false;
};
