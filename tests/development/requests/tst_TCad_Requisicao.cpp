// The request record on an embedded database: a new request's defaults, the order of its
// checks and the rows they leave alone, the coded columns as texts, a blank understanding
// stored as null, alert 24 to the developer when a post sets the test error, stored with the
// row and only with it, and a failure after the row undoing request, task move and alert.

#include "RequisicaoTeste.h"

#include "core/Rtl_DateTime.h"
#include "core/TRequisicaoStatus.h"
#include "core/TTarefaStatus.h"
#include "data/TAbsDataBase.h"

using namespace Qt::StringLiterals;
using namespace TTarefaStatus;

namespace {

class Requisicao : public TRequisicaoTeste {
protected:
    // A new request with every field a post requires, still in insert.
    std::unique_ptr<TCad_Requisicao> NovaRequisicao()
    {
        auto requisicao = Novo<TCad_Requisicao>();
        requisicao->Incluir();
        C(*requisicao, "FK_CADASTRO").SetAsInteger(500);
        C(*requisicao, "FK_SISTEMA").SetAsInteger(10);
        C(*requisicao, "FK_VERSAO").SetAsInteger(20);
        C(*requisicao, "FK_PROGRAMADOR").SetAsInteger(kPedro);
        return requisicao;
    }
    QString AlertaDeErro(int pRequisicao)
    {
        return u"20:24:Erro na Requisição:{\"id\":%1}"_s.arg(pRequisicao);
    }
};

TEST_F(Requisicao, UmaRequisicaoNovaEDoUsuarioEmDesenvolvimentoEGenerica)
{
    const TDateTime antes = TBaseDadosPadrao::BD()->GetDateTime();
    auto requisicao = Novo<TCad_Requisicao>();
    requisicao->Incluir();
    EXPECT_EQ(C(*requisicao, "FK_PROGRAMADOR").AsInteger(), kUsuario);
    EXPECT_EQ(C(*requisicao, "LKP_PROGRAMADOR").AsString(), u"ADMIN"_s);
    EXPECT_EQ(C(*requisicao, "STATUS").DisplayText(), u"Em Desenvolvimento"_s);
    EXPECT_EQ(C(*requisicao, "TIPO").DisplayText(), u"Genérico"_s);
    EXPECT_GE(C(*requisicao, "DATA_INICIO").AsDateTime(), antes);
    for (const char *vazio : { "FK_CADASTRO", "FK_SISTEMA", "FK_VERSAO", "ENTENDIMENTO" })
        EXPECT_TRUE(C(*requisicao, vazio).IsNull()) << vazio;
    for (const char *flag : { "WEB_ALTERACAO", "DOCUMENTACAO" }) {
        EXPECT_EQ(C(*requisicao, flag).AsString(), u"N"_s) << flag;
        EXPECT_EQ(C(*requisicao, flag).DisplayText(), u"Não"_s) << flag;
    }
    for (const char *justificativa : { "WEB_JUSTIFICATIVA", "DOCUMENTACAO_JUSTIFICATIVA" })
        EXPECT_EQ(C(*requisicao, justificativa).AsString(), QString()) << justificativa;
}

// Each case leaves one more required field empty than the one after it, so the first check
// that fails is the one shown.
TEST_F(Requisicao, OPostConfereEmpresaSistemaEVersaoNessaOrdem)
{
    struct Caso {
        std::vector<const char *> Vazios;
        QString Mensagem;
    };
    const Caso casos[] = {
        { { "FK_CADASTRO", "FK_SISTEMA", "FK_VERSAO" }, u"Informe a empresa ."_s },
        { { "FK_SISTEMA", "FK_VERSAO" }, u"Informe o sistema ."_s },
        { { "FK_VERSAO" }, u"Informe a Versao ."_s },
        { {}, QString() },
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.Mensagem.toStdString());
        auto requisicao = NovaRequisicao();
        for (const char *vazio : caso.Vazios)
            C(*requisicao, vazio).Clear();
        EXPECT_EQ(Mensagem([&] { requisicao->Gravar(); }), caso.Mensagem);
        EXPECT_EQ(requisicao->EmEdicao(), !caso.Mensagem.isEmpty()) << "a refused row stays in insert";
    }
}

TEST_F(Requisicao, LinhasTratadasForaDaNavegacaoNaoSaoConferidasNemAlertam)
{
    const int id = RequisicaoGravada(TRequisicaoStatus::ReqSt_Teste);
    auto requisicao = Carregada(id);
    requisicao->DtSet()->SetStatus(DtSetSt_Handling);
    requisicao->DtSet()->Edit();
    C(*requisicao, "FK_VERSAO").Clear();
    C(*requisicao, "STATUS").SetAsInteger(TRequisicaoStatus::ReqSt_ErroTeste);
    EXPECT_EQ(Mensagem([&] { requisicao->DtSet()->Post(); }), QString());
    requisicao->DtSet()->SetStatus(DtSetSt_Browsing);
    requisicao->SendToDB();
    EXPECT_EQ(Coluna("REQUISICAO", "STATUS", id).AsInteger(), 2);
    EXPECT_TRUE(Alertas().isEmpty());
}

TEST_F(Requisicao, OsCodigosAparecemComoTextosEVoltamComoCodigos)
{
    auto requisicao = NovaRequisicao();
    TField &status = C(*requisicao, "STATUS");
    const QStringList textos { u"Em Desenvolvimento"_s, u"Aguardando Teste"_s, u"Erro no Teste"_s,
        u"Reavaliado apos Teste"_s, u"Teste Finalizado"_s, u"Manual Confeccionado"_s, u"Erro Contestado"_s,
        u"Teste Iniciado"_s };
    for (int codigo = 0; codigo < textos.size(); ++codigo) {
        status.SetText(textos[codigo]);
        EXPECT_EQ(status.AsInteger(), codigo);
        EXPECT_EQ(status.DisplayText(), textos[codigo]);
    }
    TField &tipo = C(*requisicao, "TIPO");
    tipo.SetText(u"Específico"_s);
    EXPECT_EQ(tipo.AsInteger(), 1);
    tipo.SetText(u"Nenhum dos dois"_s);
    EXPECT_EQ(tipo.AsInteger(), 1) << "an unknown text leaves the kind";
    tipo.SetText(QString());
    EXPECT_TRUE(tipo.IsNull()) << "an empty text clears it";
    EXPECT_EQ(tipo.DisplayText(), QString());
    TField &web = C(*requisicao, "WEB_ALTERACAO");
    web.SetText(u"Sim"_s);
    EXPECT_EQ(web.AsString(), u"S"_s);
    EXPECT_EQ(web.DisplayText(), u"Sim"_s);
    web.SetText(u"Talvez"_s);
    EXPECT_EQ(web.AsString(), u"S"_s);
    web.SetText(u"Não"_s);
    EXPECT_EQ(web.AsString(), u"N"_s);
    web.SetText(QString());
    EXPECT_TRUE(web.IsNull());
}

TEST_F(Requisicao, UmEntendimentoEmBrancoFicaNulo)
{
    const struct {
        Variant Digitado;
        Variant Gravado;
    } casos[] = {
        { Variant(u"   \r\n\t "_s), Variant::Null() },
        { Variant(QString()), Variant::Null() },
        { Variant::Null(), Variant::Null() },
        { Variant(u"  Testar com desconto  "_s), Variant(u"  Testar com desconto  "_s) },
    };
    for (const auto &caso : casos) {
        auto requisicao = NovaRequisicao();
        C(*requisicao, "ENTENDIMENTO").SetAsVariant(caso.Digitado);
        requisicao->Gravar();
        requisicao->SendToDB();
        const Variant gravado = Coluna("REQUISICAO", "ENTENDIMENTO", C(*requisicao, "ID").AsInteger());
        EXPECT_EQ(gravado.IsNull(), caso.Gravado.IsNull());
        if (!caso.Gravado.IsNull()) {
            EXPECT_EQ(gravado.AsString(), caso.Gravado.AsString());
        }
        // The record holds what was stored: the next edit of the same row is no conflict.
        EXPECT_EQ(C(*requisicao, "ENTENDIMENTO").IsNull(), caso.Gravado.IsNull());
        requisicao->Editar();
        C(*requisicao, "ENTENDIMENTO").SetAsString(u"REVISTO"_s);
        requisicao->Gravar();
        requisicao->SendToDB();
        EXPECT_EQ(
            Coluna("REQUISICAO", "ENTENDIMENTO", C(*requisicao, "ID").AsInteger()).AsString(), u"REVISTO"_s);
    }
}

TEST_F(Requisicao, UmaRequisicaoNovaGravadaComErroAlertaODesenvolvedorDepoisDaLinha)
{
    auto requisicao = NovaRequisicao();
    C(*requisicao, "STATUS").SetAsInteger(TRequisicaoStatus::ReqSt_ErroTeste);
    requisicao->Gravar();
    EXPECT_TRUE(Alertas().isEmpty()) << "nothing is stored before the row";
    requisicao->SendToDB();
    const int id = C(*requisicao, "ID").AsInteger();
    EXPECT_EQ(Alertas(), QStringList { AlertaDeErro(id) });
    EXPECT_EQ(
        Valor(u"select MENSAGEM from ALERTA"_s).AsString(), u"Ocorreu um erro em uma de suas requisições"_s);
}

// Which sequences of posts on a stored request alert its developer when saved.
TEST_F(Requisicao, SoUmaMudancaParaErroAlertaEUmaVezSo)
{
    using TPasso = std::function<void(TCad_Requisicao &)>;
    const auto status = [](int pStatus) {
        return [pStatus](TCad_Requisicao &pRequisicao) {
            pRequisicao.Editar();
            C(pRequisicao, "STATUS").SetAsInteger(pStatus);
            pRequisicao.Gravar();
        };
    };
    const TPasso outraMudanca = [](TCad_Requisicao &pRequisicao) {
        pRequisicao.Editar();
        C(pRequisicao, "PROBLEMA").SetAsString(u"SOLUCAO REVISTA"_s);
        pRequisicao.Gravar();
    };
    const struct {
        const char *Nome;
        int Carregado;
        std::vector<TPasso> Passos;
        int Alertas;
    } casos[] = {
        { "from test to error", 1, { status(2) }, 1 },
        { "already in error, other change", 2, { outraMudanca }, 0 },
        { "to error, then another change before the save", 7, { status(2), outraMudanca }, 1 },
        { "to error and back before the save", 1, { status(2), status(1) }, 0 },
        { "to another status", 1, { status(7) }, 0 },
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.Nome);
        Executar(u"delete from ALERTA"_s);
        const int id = RequisicaoGravada(caso.Carregado);
        auto requisicao = Carregada(id);
        for (const TPasso &passo : caso.Passos)
            passo(*requisicao);
        requisicao->SendToDB();
        EXPECT_EQ(Alertas().size(), caso.Alertas);
        // Saved again with another change: the error was told already (and an alert like a
        // stored one would not be stored twice, so the first is gone).
        Executar(u"delete from ALERTA"_s);
        outraMudanca(*requisicao);
        requisicao->SendToDB();
        EXPECT_TRUE(Alertas().isEmpty());
    }
}

TEST_F(Requisicao, UmaMudancaParaErroCanceladaNaoAlerta)
{
    const int id = RequisicaoGravada(TRequisicaoStatus::ReqSt_Teste);
    auto requisicao = Carregada(id);
    requisicao->Editar();
    C(*requisicao, "STATUS").SetAsInteger(TRequisicaoStatus::ReqSt_ErroTeste);
    requisicao->Cancelar();
    requisicao->SendToDB();
    EXPECT_EQ(Coluna("REQUISICAO", "STATUS", id).AsInteger(), 1);
    EXPECT_TRUE(Alertas().isEmpty());
}

// The analysis row written after the request fails on its key: the request's error, its
// understanding and its alert go with it; the same save repeated once the row is fixed alerts
// once.
TEST_F(Requisicao, UmaFalhaDepoisDaLinhaDesfazRequisicaoEAlerta)
{
    const int id = RequisicaoGravada(TRequisicaoStatus::ReqSt_Teste);
    Executar(u"update REQUISICAO set ENTENDIMENTO = 'TESTAR' where ID = %1"_s.arg(id));
    Executar(
        u"insert into REQUISICAO_TESTE_ANALISE (ID, FK_REQUISICAO, STATUS) values (900, %1, 0)"_s.arg(id));
    auto requisicao = Carregada(id);
    auto *analise = TBaseSistema::Create<TCad_RequisicaoTesteAnalise>(requisicao.get());
    analise->LoadFromDB({ Variant(id) });
    requisicao->Editar();
    C(*requisicao, "STATUS").SetAsInteger(TRequisicaoStatus::ReqSt_ErroTeste);
    C(*requisicao, "ENTENDIMENTO").SetAsString(u" "_s);
    analise->Incluir();
    C(*analise, "ID").SetAsInteger(900);
    analise->Gravar();
    requisicao->Gravar();
    EXPECT_THROW(requisicao->SendToDB(), Exception);
    EXPECT_EQ(Coluna("REQUISICAO", "STATUS", id).AsInteger(), 1);
    EXPECT_EQ(Coluna("REQUISICAO", "ENTENDIMENTO", id).AsString(), u"TESTAR"_s);
    EXPECT_TRUE(Alertas().isEmpty());

    Executar(u"delete from REQUISICAO_TESTE_ANALISE where ID = 900"_s);
    requisicao->SendToDB();
    EXPECT_EQ(Coluna("REQUISICAO", "STATUS", id).AsInteger(), 2);
    EXPECT_TRUE(Coluna("REQUISICAO", "ENTENDIMENTO", id).IsNull());
    EXPECT_EQ(Alertas(), QStringList { AlertaDeErro(id) });
}

// The task's move to awaiting the version succeeds and its move on to available fails: the
// request and the first move are undone together.
TEST_F(Requisicao, UmaFalhaNoMovimentoDaTarefaDesfazRequisicaoEMovimento)
{
    const int liberada = Versao(2);
    const auto [tarefa, id]
        = TarefaComRequisicao(TrfSts_EmTeste, TRequisicaoStatus::ReqSt_TesteIniciado, liberada);
    // On the record's own connection, which then knows the trigger at once.
    TAbsDataBase &banco = *TBaseDadosPadrao::BD();
    banco.ExecuteSQL(nullptr, u"create exception TESTE_DISPONIVEL 'sem disponivel'"_s, {});
    banco.ExecuteSQL(nullptr,
        u"create trigger TESTE_TAREFA_DISPONIVEL for TAREFA before update as begin "
        "if (new.STATUS = 9) then exception TESTE_DISPONIVEL; end"_s,
        {});
    auto requisicao = Carregada(id);
    requisicao->Editar();
    C(*requisicao, "STATUS").SetAsInteger(TRequisicaoStatus::ReqSt_TesteFinalizado);
    requisicao->Gravar();
    EXPECT_THROW(requisicao->SendToDB(), Exception);
    EXPECT_EQ(Coluna("REQUISICAO", "STATUS", id).AsInteger(), 7);
    EXPECT_EQ(StatusTarefa(tarefa), TrfSts_EmTeste) << "its move to awaiting the version is undone too";

    banco.ExecuteSQL(nullptr, u"drop trigger TESTE_TAREFA_DISPONIVEL"_s, {});
    requisicao->SendToDB();
    EXPECT_EQ(Coluna("REQUISICAO", "STATUS", id).AsInteger(), 4);
    EXPECT_EQ(StatusTarefa(tarefa), TrfSts_Disponivel);
}

// Another workstation set the request's status meanwhile: this save is refused whole, its task
// move and alert with it, and the other's status stays. A change of another column is no
// conflict.
TEST_F(Requisicao, DuasEstacoesNaMesmaRequisicao)
{
    const auto [tarefa, id] = TarefaComRequisicao(TrfSts_EmTeste, TRequisicaoStatus::ReqSt_TesteIniciado);
    auto requisicao = Carregada(id);
    requisicao->Editar();
    C(*requisicao, "STATUS").SetAsInteger(TRequisicaoStatus::ReqSt_TesteFinalizado);
    requisicao->Gravar();
    Executar(u"update REQUISICAO set STATUS = 2 where ID = %1"_s.arg(id));
    EXPECT_EQ(Mensagem([&] { requisicao->SendToDB(); }), TAbsDtSet::MensagemRegistroAlterado());
    EXPECT_EQ(Coluna("REQUISICAO", "STATUS", id).AsInteger(), 2);
    EXPECT_EQ(StatusTarefa(tarefa), TrfSts_EmTeste);

    requisicao = Carregada(id);
    requisicao->Editar();
    C(*requisicao, "STATUS").SetAsInteger(TRequisicaoStatus::ReqSt_ErroContestado);
    requisicao->Gravar();
    Executar(u"update REQUISICAO set PROBLEMA = 'OUTRA ESTACAO' where ID = %1"_s.arg(id));
    requisicao->SendToDB();
    EXPECT_EQ(Coluna("REQUISICAO", "STATUS", id).AsInteger(), 6);
    EXPECT_EQ(Coluna("REQUISICAO", "PROBLEMA", id).AsString(), u"OUTRA ESTACAO"_s);
    EXPECT_EQ(StatusTarefa(tarefa), TrfSts_AguardandoTeste);
    EXPECT_TRUE(Alertas().isEmpty());
}

TEST_F(Requisicao, ExcluirOsTestesDaRequisicaoApagaSoAsAnalisesDela)
{
    const int id = RequisicaoGravada(TRequisicaoStatus::ReqSt_Teste);
    const int outra = RequisicaoGravada(TRequisicaoStatus::ReqSt_Teste);
    for (const auto &[analise, requisicao] : { std::pair { 901, id }, { 902, id }, { 903, outra } })
        Executar(u"insert into REQUISICAO_TESTE_ANALISE (ID, FK_REQUISICAO, STATUS) values (%1, %2, 0)"_s
                     .arg(analise)
                     .arg(requisicao));
    Carregada(id)->ExlcuirRequisicaoTeste();
    EXPECT_EQ(Contar(u"REQUISICAO_TESTE_ANALISE"_s, u"FK_REQUISICAO = %1"_s.arg(id)), 0);
    EXPECT_EQ(Contar(u"REQUISICAO_TESTE_ANALISE"_s, u"FK_REQUISICAO = %1"_s.arg(outra)), 1);
}

TEST_F(Requisicao, UmaRequisicaoSemClienteSistemaVersaoOuDesenvolvedorNaoCarrega)
{
    for (const char *coluna : { "FK_CADASTRO", "FK_SISTEMA", "FK_VERSAO", "FK_PROGRAMADOR" }) {
        SCOPED_TRACE(coluna);
        const int id = RequisicaoGravada(0);
        Executar(u"update REQUISICAO set %1 = 999 where ID = %2"_s.arg(QString::fromLatin1(coluna)).arg(id));
        EXPECT_TRUE(Carregada(id)->DtSet()->IsEmpty());
    }
    auto requisicao = Carregada(RequisicaoGravada(0));
    EXPECT_EQ(C(*requisicao, "LKP_CADASTRO").AsString(), u"MERCADO ATIVO"_s);
    EXPECT_EQ(C(*requisicao, "LKP_DESCRICAO_SISTEMA").AsString(), u"GESTAO"_s);
    EXPECT_EQ(C(*requisicao, "LKP_DESCRICAO_VERSAO").AsString(), u"1.0"_s);
    EXPECT_EQ(C(*requisicao, "LKP_PROGRAMADOR").AsString(), u"PEDRO"_s);
}

} // namespace
