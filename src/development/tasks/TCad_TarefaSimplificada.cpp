#include "development/tasks/TCad_TarefaSimplificada.h"

#include "core/TDadosGerais.h"
#include "core/TExceptions.h"
#include "core/TMensagemDaCausa.h"
#include "core/TTarefaStatus.h"
#include "core/TTarefaTipo.h"
#include "data/TAbsDataBase.h"
#include "data/TAbsDtSrc.h"
#include "data/TBaseDadosPadrao.h"
#include "data/TPN_Anexo.h"
#include "data/dataset/TAbsMemDataSet.h"
#include "data/dataset/TField.h"
#include "data/dataset/TTextosCampo.h"
#include "development/tasks/TCad_Tarefa.h"
#include "development/tasks/TCad_TarefaDetalhes.h"
#include "development/tasks/TCad_TarefaRequisicao.h"
#include "development/tasks/TTarefaCampos.h"

using namespace Qt::StringLiterals;

namespace {

// The type and status combos store the first equal text and ignore one they do not know; the
// moment, the reference kind and the meeting store -1 for an unknown text. An empty text clears
// each of them.
constexpr TTextosCampo::TRegras kRegrasLista { .EmBranco = TTextosCampo::TEmBranco::Limpa };
constexpr TTextosCampo::TRegras kRegrasPosicao { .EmBranco = TTextosCampo::TEmBranco::Limpa,
    .Desconhecido = TTextosCampo::TDesconhecido::GuardaMenosUm };

struct TCodificado {
    const QStringList &Textos;
    const TTextosCampo::TRegras &Regras;
};

void Copiar(TField &pDestino, const TField &pOrigem)
{
    pDestino.SetAsVariant(pOrigem.AsVariant());
}

// A posted row of an entry set, or the open one, reads the same way.
bool Aberto(const TAbsMemDataSet &pSet)
{
    return pSet.State() == dsInsert || pSet.State() == dsEdit;
}

} // namespace

const QStringList &TCad_TarefaSimplificada::TextosMomentoOrigem()
{
    return TCad_TarefaAnexo::TextosMomentoOrigem();
}

const QStringList &TCad_TarefaSimplificada::TextosTipoReferencia()
{
    return TCad_TarefaReferenciada::TextosTipo();
}

TCad_TarefaSimplificada::TCad_TarefaSimplificada(QObject *AOwner)
    : QObject(AOwner)
{
    FCadastro = TBaseSistema::Create<TCad_Tarefa>(this);
    FCadastroItem = TBaseSistema::Create<TCad_TarefaItem>(FCadastro);
    FCadastroReq = TBaseSistema::Create<TCad_TarefaRequisicao>(FCadastro);
    FTarefaAnexo = TBaseSistema::Create<TCad_TarefaAnexo>(FCadastro);
    FTarefaReferenciada = TBaseSistema::Create<TCad_TarefaReferenciada>(FCadastro);
    CriarConjuntos();
}

TCad_TarefaSimplificada::~TCad_TarefaSimplificada() = default;

void TCad_TarefaSimplificada::CriarConjuntos()
{
    FDtSet = new TAbsMemDataSet(this);
    FDtSrc = new TAbsDtSrc(this);
    FDtSetAnexos = new TAbsMemDataSet(this);
    FDtSrcAnexos = new TAbsDtSrc(this);
    FDtSetTarefaReferenciada = new TAbsMemDataSet(this);
    FDtSrcTarefaReferenciada = new TAbsDtSrc(this);

    TFieldDefs &entrada = FDtSet->FieldDefs();
    for (const char *nome : { "TR_FK_USUARIO", "TR_FK_CLIENTE", "TR_FK_VERSAO", "TR_FK_PROJETO",
             "TR_FK_SISTEMA", "TR_FK_EQUIPE", "TR_TIPO", "TR_STATUS" })
        entrada.Add(QString::fromLatin1(nome), ftInteger);
    entrada.Add(u"TR_DATA_INICIO"_s, ftDateTime);
    entrada.Add(u"TR_ASSUNTO"_s, ftString, 80);
    for (const char *nome : { "TR_LKP_CADASTRO", "TR_LKP_USUARIO", "TR_LKP_VERSAO", "TR_LKP_PROJETO",
             "TR_LKP_SISTEMA", "TR_LKP_EQUIPE" })
        entrada.Add(QString::fromLatin1(nome), ftString, 80);
    entrada.Add(u"TR_DATA_ENTREGA"_s, ftDate);
    for (const char *nome : { "TR_IMPACTO", "TR_INCIDENCIA", "DIFICULDADE_ESTIMADA", "REUNIAO_VERSAO" })
        entrada.Add(QString::fromLatin1(nome), ftInteger);
    entrada.Add(u"TI_DESCRICAO_SOLICITACAO"_s, ftMemo);
    entrada.Add(u"TQ_LKP_DESENVOLVEDOR"_s, ftString, 80);
    entrada.Add(u"TQ_FK_DESENVOLVEDOR"_s, ftInteger);

    TFieldDefs &anexos = FDtSetAnexos->FieldDefs();
    anexos.Add(u"TA_MOMENTO_ORIGEM"_s, ftInteger);
    anexos.Add(u"TA_ANEXO_TIPO"_s, ftString, 8);
    anexos.Add(u"TA_DESCRICAO"_s, ftString, 80);
    anexos.Add(u"TA_ANEXO"_s, ftBlob);

    TFieldDefs &referencias = FDtSetTarefaReferenciada->FieldDefs();
    referencias.Add(u"FK_TAREFA_REFERENCIADA"_s, ftInteger);
    referencias.Add(u"LKP_TAREFA_REFERENCIADA"_s, ftString, 80);
    referencias.Add(u"TIPO"_s, ftInteger);
    referencias.Add(u"DESCRICAO"_s, ftString, 80);

    for (TAbsMemDataSet *conjunto : { FDtSet, FDtSetAnexos, FDtSetTarefaReferenciada })
        conjunto->CreateDataSet();
    FDtSrc->SetDataSet(FDtSet);
    FDtSrcAnexos->SetDataSet(FDtSetAnexos);
    FDtSrcTarefaReferenciada->SetDataSet(FDtSetTarefaReferenciada);

    for (const char *nome : { "TR_STATUS", "TR_TIPO", "REUNIAO_VERSAO" })
        LigarTextos(FDtSet->FieldByName(QString::fromLatin1(nome)));
    LigarTextos(FDtSetAnexos->FieldByName(u"TA_MOMENTO_ORIGEM"_s));
    LigarTextos(FDtSetTarefaReferenciada->FieldByName(u"TIPO"_s));
    FDtSet->FieldByName(u"TR_DATA_ENTREGA"_s).SetEditMask(u"99/99/9999;1; "_s);
}

void TCad_TarefaSimplificada::LigarTextos(TField &pCampo)
{
    pCampo.OnGetText = [this](TField *Sender, QString &pText, bool pDisplayText) {
        FieldGetText(Sender, pText, pDisplayText);
    };
    pCampo.OnSetText = [this](TField *Sender, const QString &pText) { FieldSetText(Sender, pText); };
}

static TCodificado Codificacao(const TField &pCampo)
{
    const QString &nome = pCampo.FieldName();
    if (nome == u"TR_TIPO"_s)
        return { TTarefaTipo::Textos(), kRegrasLista };
    if (nome == u"TR_STATUS"_s)
        return { TTarefaStatus::Textos(), kRegrasLista };
    if (nome == u"REUNIAO_VERSAO"_s)
        return { TTarefaCampos::TextosReuniaoVersao(), kRegrasPosicao };
    if (nome == u"TA_MOMENTO_ORIGEM"_s)
        return { TCad_TarefaSimplificada::TextosMomentoOrigem(), kRegrasPosicao };
    return { TCad_TarefaSimplificada::TextosTipoReferencia(), kRegrasPosicao };
}

void TCad_TarefaSimplificada::FieldGetText(TField *Sender, QString &pText, bool)
{
    const TCodificado codificado = Codificacao(*Sender);
    pText = TTextosCampo::Texto(codificado.Textos, *Sender, codificado.Regras);
}

void TCad_TarefaSimplificada::FieldSetText(TField *Sender, const QString &pText)
{
    const TCodificado codificado = Codificacao(*Sender);
    TTextosCampo::Guardar(codificado.Textos, *Sender, pText, codificado.Regras);
}

void TCad_TarefaSimplificada::Incluir()
{
    FEntradaAposIncerta = FCadastro->GravacaoIncerta();
    FDtSet->Append();
    const TUsuarioVO &usuario = TDadosGerais::getInstance().UsuarioAtual();
    FDtSet->FieldByName(u"TR_FK_USUARIO"_s).SetAsInteger(usuario.ID);
    FDtSet->FieldByName(u"TR_LKP_USUARIO"_s).SetAsString(usuario.Nome);
    FDtSet->FieldByName(u"TR_STATUS"_s).SetAsInteger(TTarefaStatus::TrfSts_AnaliseAprovada);
    FDtSet->FieldByName(u"TR_TIPO"_s).SetAsInteger(1);
    FDtSet->FieldByName(u"DIFICULDADE_ESTIMADA"_s).SetAsInteger(1);
    FDtSet->FieldByName(u"REUNIAO_VERSAO"_s).SetAsInteger(0);
    FDtSet->FieldByName(u"TR_IMPACTO"_s).SetAsInteger(0);
    FDtSet->FieldByName(u"TR_INCIDENCIA"_s).SetAsInteger(0);
    FDtSet->FieldByName(u"TR_DATA_INICIO"_s).SetAsDateTime(TBaseDadosPadrao::BD()->GetDateTime());
}

void TCad_TarefaSimplificada::Cancelar()
{
    if (Aberto(*FDtSet))
        FDtSet->Cancel();
}

void TCad_TarefaSimplificada::Gravar()
{
    try {
        ConferirTarefaIncerta();
        GravarTarefa();
    } catch (const TExceptionRegistroAlterado &) {
        throw;
    } catch (const Exception &erro) {
        DescartarTentativa();
        throw TExceptionValidacao(MensagemDaCausa(erro));
    } catch (const std::exception &erro) {
        DescartarTentativa();
        throw TExceptionValidacao(MensagemDaCausa(erro));
    }
}

// A save whose commit was cut off is read back before the entry is sent again, since the next
// Incluir of the task would forget it: the task that arrived is the person's own and nothing is
// sent; one that did not arrive is written from the entry like a first save. An entry begun
// after the cut is another task: it stays typed, to be saved by the next save.
void TCad_TarefaSimplificada::ConferirTarefaIncerta()
{
    if (!FCadastro->GravacaoIncerta())
        return;
    const bool outraEntrada = FEntradaAposIncerta;
    FEntradaAposIncerta = false;
    try {
        FCadastro->SendToDB();
    } catch (const TExceptionRegistroAlterado &) {
        const QString chegou
            = u"A gravação anterior chegou ao banco de dados: a tarefa %1 está gravada. Nada "
              "foi enviado novamente."_s.arg(FCadastro->Campo(u"ID"_s)->AsInteger());
        if (outraEntrada)
            throw TExceptionValidacao(chegou + u" Grave novamente para gravar a tarefa digitada agora."_s);
        throw TExceptionRegistroAlterado(chegou);
    } catch (const TExceptionValidacao &) {
        // Not arrived, the write goes below; while the server still finishes it, nothing goes.
        if (FCadastro->GravacaoIncerta())
            throw;
    }
}

// Every row of the attempt goes, posted or not; the next save starts from empty records.
void TCad_TarefaSimplificada::DescartarTentativa()
{
    try {
        if (FCadastro->EmEdicao())
            FCadastro->Cancelar();
    } catch (...) {
        // The rows are emptied below whatever the cancel said.
    }
    for (TBaseSistema *registro : std::initializer_list<TBaseSistema *> {
             FCadastro, FCadastroItem, FCadastroReq, FTarefaAnexo, FTarefaReferenciada })
        registro->DtSet()->EmptyDataSet();
}

void TCad_TarefaSimplificada::GravarTarefa()
{
    const auto entrada
        = [this](const char *pNome) -> TField & { return FDtSet->FieldByName(QString::fromLatin1(pNome)); };
    const auto tarefa
        = [this](const char *pNome) -> TField & { return *FCadastro->Campo(QString::fromLatin1(pNome)); };
    const auto item
        = [this](const char *pNome) -> TField & { return *FCadastroItem->Campo(QString::fromLatin1(pNome)); };
    const auto repasse
        = [this](const char *pNome) -> TField & { return *FCadastroReq->Campo(QString::fromLatin1(pNome)); };

    FCadastro->Incluir();
    FCadastroItem->Incluir();
    FCadastroReq->Incluir();

    Copiar(tarefa("ASSUNTO"), entrada("TR_ASSUNTO"));
    Copiar(tarefa("FK_USUARIO"), entrada("TR_FK_USUARIO"));
    Copiar(tarefa("FK_CADASTRO"), entrada("TR_FK_CLIENTE"));
    Copiar(tarefa("FK_VERSAO"), entrada("TR_FK_VERSAO"));
    Copiar(tarefa("FK_PROJETO"), entrada("TR_FK_PROJETO"));
    Copiar(tarefa("FK_SISTEMA"), entrada("TR_FK_SISTEMA"));
    Copiar(tarefa("FK_EQUIPE"), entrada("TR_FK_EQUIPE"));
    Copiar(tarefa("DATA_SOLICITACAO"), entrada("TR_DATA_INICIO"));
    // The analysis ends the moment the task is typed.
    Copiar(tarefa("DATA_FINALIZACAO"), entrada("TR_DATA_INICIO"));
    Copiar(tarefa("TIPO"), entrada("TR_TIPO"));
    tarefa("STATUS").SetAsInteger(TTarefaStatus::TrfSts_AguardandoDesenvolvimento);
    Copiar(tarefa("DIFICULDADE_ESTIMADA"), entrada("DIFICULDADE_ESTIMADA"));
    Copiar(tarefa("REUNIAO_VERSAO"), entrada("REUNIAO_VERSAO"));
    Copiar(tarefa("IMPACTO"), entrada("TR_IMPACTO"));
    Copiar(tarefa("INCIDENCIA"), entrada("TR_INCIDENCIA"));
    if (!entrada("TR_DATA_ENTREGA").IsNull())
        Copiar(tarefa("DATA_ENTREGA"), entrada("TR_DATA_ENTREGA"));

    Copiar(item("FK_USUARIO_SOLICITACAO"), entrada("TR_FK_USUARIO"));
    Copiar(item("FK_USUARIO_ANALISE"), entrada("TR_FK_USUARIO"));
    Copiar(item("DATA_SOLICITACAO"), entrada("TR_DATA_INICIO"));
    Copiar(item("DATA_ANALISE"), entrada("TR_DATA_INICIO"));
    Copiar(item("DESCRICAO_SOLICITACAO"), entrada("TI_DESCRICAO_SOLICITACAO"));
    item("DESCRICAO_ANALISE").SetAsString(u"OK"_s);
    item("STATUS").SetAsInteger(1);

    Copiar(repasse("FK_ANALISTA"), entrada("TR_FK_USUARIO"));
    const TField &desenvolvedor = entrada("TQ_FK_DESENVOLVEDOR");
    if (desenvolvedor.IsNull() || desenvolvedor.AsInteger() <= 0)
        repasse("FK_DESENVOLVEDOR").Clear();
    else
        repasse("FK_DESENVOLVEDOR").SetAsInteger(desenvolvedor.AsInteger());

    for (FDtSetAnexos->First(); !FDtSetAnexos->Eof(); FDtSetAnexos->Next()) {
        FTarefaAnexo->Incluir();
        const auto anexo = [this](const char *pNome) -> TField & {
            return *FTarefaAnexo->Campo(QString::fromLatin1(pNome));
        };
        const auto origem = [this](const char *pNome) -> TField & {
            return FDtSetAnexos->FieldByName(QString::fromLatin1(pNome));
        };
        Copiar(anexo("MOMENTO_ORIGEM"), origem("TA_MOMENTO_ORIGEM"));
        Copiar(anexo("ANEXO_TIPO"), origem("TA_ANEXO_TIPO"));
        Copiar(anexo("DESCRICAO"), origem("TA_DESCRICAO"));
        Copiar(anexo("ANEXO"), origem("TA_ANEXO"));
        FTarefaAnexo->Gravar();
    }

    int referencias = 0;
    for (FDtSetTarefaReferenciada->First(); !FDtSetTarefaReferenciada->Eof();
         FDtSetTarefaReferenciada->Next()) {
        FTarefaReferenciada->Incluir();
        for (const char *nome : { "FK_TAREFA_REFERENCIADA", "LKP_TAREFA_REFERENCIADA", "TIPO", "DESCRICAO" })
            Copiar(*FTarefaReferenciada->Campo(QString::fromLatin1(nome)),
                FDtSetTarefaReferenciada->FieldByName(QString::fromLatin1(nome)));
        FTarefaReferenciada->Gravar();
        ++referencias;
    }
    tarefa("QTDE_REFERENCIA").SetAsInteger(referencias);

    FCadastroReq->Gravar();
    FCadastroItem->Gravar();
    FCadastro->Gravar();
    FCadastro->SendToDB();
}

void TCad_TarefaSimplificada::NewFile(const QString &pFileName)
{
    try {
        const QString nome = TPN_Anexo::NewFile(pFileName, FDtSetAnexos->FieldByName(u"TA_ANEXO"_s));
        FDtSetAnexos->FieldByName(u"TA_DESCRICAO"_s).SetAsString(nome.left(80));
        FDtSetAnexos->FieldByName(u"TA_ANEXO_TIPO"_s).SetAsString(TPN_Anexo::GetExtensao(nome));
    } catch (const TExceptionValidacao &) {
        throw;
    } catch (const Exception &erro) {
        throw TExceptionValidacao(erro.Message());
    }
}

void TCad_TarefaSimplificada::IncluirAnexo()
{
    FDtSetAnexos->Append();
}

void TCad_TarefaSimplificada::EditarAnexo()
{
    FDtSetAnexos->Edit();
}

void TCad_TarefaSimplificada::GravarAnexo()
{
    FDtSetAnexos->Post();
}

void TCad_TarefaSimplificada::CancelarAnexo()
{
    if (Aberto(*FDtSetAnexos))
        FDtSetAnexos->Cancel();
}

void TCad_TarefaSimplificada::ExcluirAnexo()
{
    if (!FDtSetAnexos->IsEmpty())
        FDtSetAnexos->Delete();
}

void TCad_TarefaSimplificada::IncluirTarefaReferenciada()
{
    FDtSetTarefaReferenciada->Append();
    FDtSetTarefaReferenciada->FieldByName(u"TIPO"_s).SetAsInteger(0);
}

void TCad_TarefaSimplificada::EditarTarefaReferenciada()
{
    FDtSetTarefaReferenciada->Edit();
}

void TCad_TarefaSimplificada::GravarTarefaReferenciada()
{
    FDtSetTarefaReferenciada->Post();
}

void TCad_TarefaSimplificada::CancelarTarefaReferenciada()
{
    if (Aberto(*FDtSetTarefaReferenciada))
        FDtSetTarefaReferenciada->Cancel();
}

void TCad_TarefaSimplificada::ExcluirTarefaReferenciada()
{
    if (!FDtSetTarefaReferenciada->IsEmpty())
        FDtSetTarefaReferenciada->Delete();
}
