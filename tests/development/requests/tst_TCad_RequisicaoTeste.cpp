// The records under a request on an embedded database: the test runs with their texts and
// error kinds ("Sem Erro" stored as -1), only the open ones loaded; the test-run query and its
// one-opening filters; and the analysis rows with their texts, the ID a new assigned row takes
// at once, alert 23 to the tester of each new assigned row once it is written and to nobody
// else, and a tester's own view fixed by the user who created it.

#include "RequisicaoTeste.h"

#include "development/requests/TCns_RequisicaoTeste.h"
#include "development/requests/TRequisicaoTextos.h"

using namespace Qt::StringLiterals;

namespace {

class RequisicaoTeste : public TRequisicaoTeste {
protected:
    void SetUp() override
    {
        TRequisicaoTeste::SetUp();
        FId = RequisicaoGravada(1);
        FRequisicao = Carregada(FId);
    }

    template <class TDetalhe> TDetalhe &DetalheCarregado()
    {
        auto &detalhe = *TBaseSistema::Create<TDetalhe>(FRequisicao.get());
        detalhe.LoadFromDB({ Variant(FId) });
        return detalhe;
    }

    void Teste(int pID, int pUsuario, int pStatus, int pErro, const char *pInicio)
    {
        Executar(
            u"insert into REQUISICAO_TESTE (ID, FK_REQUISICAO, FK_USUARIO, DATA_INICIO, ERRO_TIPO, STATUS) "
            "values (%1, %2, %3, '%4', %5, %6)"_s.arg(pID)
                .arg(FId)
                .arg(pUsuario)
                .arg(QString::fromLatin1(pInicio))
                .arg(pErro)
                .arg(pStatus));
    }
    void Analise(int pID, const Variant &pTester, int pStatus = 1)
    {
        Executar(
            u"insert into REQUISICAO_TESTE_ANALISE (ID, FK_REQUISICAO, FK_USUARIO_TESTE, FK_USUARIO_ANALISE, "
            "STATUS, STATUS_TESTE) values (%1, %2, %3, 3, %4, 0)"_s.arg(pID)
                .arg(FId)
                .arg(pTester.IsNull() ? u"null"_s : QString::number(pTester.AsInteger()))
                .arg(pStatus));
    }

    // A new analysis row for pTester in pStatus, posted.
    void Atribuir(TCad_RequisicaoTesteAnalise &pAnalise, const Variant &pTester, int pStatus = 0)
    {
        pAnalise.Incluir();
        C(pAnalise, "FK_USUARIO_TESTE").SetAsVariant(pTester);
        C(pAnalise, "STATUS").SetAsInteger(pStatus);
        pAnalise.Gravar();
    }
    QString AlertaDeTeste(int pTester, int pAnalise)
    {
        return u"%1:23:Novo Teste Disponivel:{\"id\":%2}"_s.arg(pTester).arg(pAnalise);
    }

    int FId = 0;
    std::unique_ptr<TCad_Requisicao> FRequisicao;
};

TEST_F(RequisicaoTeste, OErroDoTesteEGuardadoPelaPosicaoMenosUm)
{
    auto &testes = DetalheCarregado<TCad_RequisicaoTeste>();
    testes.Incluir();
    TField &erro = C(testes, "ERRO_TIPO");
    const struct {
        QString Texto;
        Variant Guardado;
    } casos[] = {
        { u"Descrição Insuficiente"_s, Variant(6) },
        { u"Sem Erro"_s, Variant(-1) },
        { u"Erro na Função Desenvolvida -  Func Erro"_s, Variant(1) },
        { u"Erro na Função Desenvolvida - Func Erro"_s, Variant(1) }, // one blank: no kind, unchanged
        { u"Erro nos Dados da Requisição - Dados Erro"_s, Variant(0) },
        { u"Alteração nos requisitos."_s, Variant(5) },
        { QString(), Variant::Null() },
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.Texto.toStdString());
        erro.SetText(caso.Texto);
        EXPECT_EQ(erro.IsNull(), caso.Guardado.IsNull());
        if (!caso.Guardado.IsNull()) {
            EXPECT_EQ(erro.AsInteger(), caso.Guardado.AsInteger());
            EXPECT_EQ(erro.DisplayText(), TRequisicaoTextos::ErroTipos()[caso.Guardado.AsInteger() + 1]);
        }
    }
    erro.SetAsInteger(-1);
    EXPECT_EQ(erro.DisplayText(), u"Sem Erro"_s);
    erro.SetAsInteger(7);
    EXPECT_EQ(erro.DisplayText(), QString()) << "no kind";
    erro.Clear();
    EXPECT_EQ(erro.DisplayText(), QString());

    TField &status = C(testes, "STATUS");
    const QStringList textos { u"Iniciado"_s, u"Sucesso"_s, u"Erro"_s, u"Erro Contestado"_s,
        u"Teste Iniciado"_s };
    for (int codigo = 0; codigo < textos.size(); ++codigo) {
        status.SetText(textos[codigo]);
        EXPECT_EQ(status.AsInteger(), codigo);
        EXPECT_EQ(status.DisplayText(), textos[codigo]);
    }
    status.SetText(u"Falhou"_s);
    EXPECT_EQ(status.AsInteger(), 4);
    status.SetText(QString());
    EXPECT_TRUE(status.IsNull());
}

TEST_F(RequisicaoTeste, UmTesteNovoEDoUsuarioAbertoESemErroEDaRequisicao)
{
    const TDateTime antes = TBaseDadosPadrao::BD()->GetDateTime();
    auto &testes = DetalheCarregado<TCad_RequisicaoTeste>();
    FRequisicao->Editar();
    testes.Incluir();
    EXPECT_EQ(C(testes, "FK_USUARIO").AsInteger(), kUsuario);
    EXPECT_EQ(C(testes, "LKP_USUARIO").AsString(), u"ADMIN"_s);
    EXPECT_GE(C(testes, "DATA_INICIO").AsDateTime(), antes);
    EXPECT_EQ(C(testes, "STATUS").DisplayText(), u"Iniciado"_s);
    EXPECT_EQ(C(testes, "ERRO_TIPO").AsInteger(), -1);
    EXPECT_EQ(C(testes, "ERRO_TIPO").DisplayText(), u"Sem Erro"_s);
    C(testes, "OBSERVACAO").SetAsString(u"TESTANDO"_s);
    testes.Gravar();
    FRequisicao->Gravar();
    FRequisicao->SendToDB();
    EXPECT_EQ(Valor(u"select FK_REQUISICAO || ':' || FK_USUARIO || ':' || ERRO_TIPO || ':' || STATUS from "
                    "REQUISICAO_TESTE where OBSERVACAO = 'TESTANDO'"_s)
                  .AsString(),
        u"%1:3:-1:0"_s.arg(FId));
}

TEST_F(RequisicaoTeste, SoOsTestesAbertosSaoCarregados)
{
    Teste(1, kPedro, 0, -1, "2026-03-01 08:00:00");
    Teste(2, kPedro, 1, -1, "2026-03-02 08:00:00");
    Teste(3, kPaulo, 2, 6, "2026-03-03 08:00:00");
    Teste(4, kPaulo, 0, -1, "2026-03-04 08:00:00");
    auto &testes = DetalheCarregado<TCad_RequisicaoTeste>();
    QList<int> ids;
    for (testes.DtSet()->First(); !testes.DtSet()->Eof(); testes.DtSet()->Next())
        ids << C(testes, "ID").AsInteger();
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(ids, (QList<int> { 1, 4 }));
}

TEST_F(RequisicaoTeste, AConsultaDeTestesFiltraUmaVezEMostraOsTextos)
{
    const int outra = RequisicaoGravada(1);
    Teste(1, kPedro, 0, -1, "2026-03-01 08:00:00");
    Teste(2, kPedro, 1, -1, "2026-03-02 08:00:00");
    Teste(3, kPaulo, 2, 6, "2026-03-04 08:00:00");
    Teste(4, kPaulo, 3, 1, "2026-03-03 08:00:00");
    Executar(u"update REQUISICAO_TESTE set FK_REQUISICAO = %1 where ID = 2"_s.arg(outra));
    std::unique_ptr<TCns_RequisicaoTeste> consulta(TBasePesquisa::Create<TCns_RequisicaoTeste>(nullptr));
    const auto ids = [&] {
        QStringList lista;
        for (consulta->DtSet()->First(); !consulta->DtSet()->Eof(); consulta->DtSet()->Next())
            lista << C(*consulta, "ID").AsString();
        return lista.join(u',');
    };
    const auto abrir = [&](int pRequisicao, int pUsuario, bool pNaoIniciado) {
        consulta->RequisicaoID = pRequisicao;
        consulta->UsuarioID = pUsuario;
        consulta->NaoIniciado = pNaoIniciado;
        consulta->Abrir();
        return ids();
    };
    consulta->NaoIniciado = true;
    consulta->Abrir();
    EXPECT_FALSE(consulta->NaoIniciado) << "the filter served one opening";
    EXPECT_EQ(C(*consulta, "ID").AsInteger(), 3) << "on the first row";
    EXPECT_EQ(C(*consulta, "STATUS").DisplayText(), u"Erro"_s);
    EXPECT_EQ(C(*consulta, "ERRO_TIPO").DisplayText(), u"Descrição Insuficiente"_s);
    EXPECT_EQ(C(*consulta, "ERRO_TIPO").Alignment(), TAlignment::taLeftJustify);
    EXPECT_EQ(C(*consulta, "LKP_USUARIO").AsString(), u"PAULO"_s);
    EXPECT_EQ(ids(), u"3,4,2"_s) << "every run no longer open, newest start first";
    EXPECT_EQ(abrir(FId, 0, false), u"3,4,1"_s);
    EXPECT_EQ(abrir(FId, kPedro, false), u"1"_s);
    EXPECT_EQ(abrir(0, kPaulo, true), u"3,4"_s);
    consulta->Abrir();
    EXPECT_EQ(ids(), u"3,4,2,1"_s);
    consulta->Fechar(true);
}

TEST_F(RequisicaoTeste, UmaAnaliseNovaEDoAnalistaAguardandoAnalise)
{
    const TDateTime antes = TBaseDadosPadrao::BD()->GetDateTime();
    auto &analises = DetalheCarregado<TCad_RequisicaoTesteAnalise>();
    analises.Incluir();
    EXPECT_EQ(C(analises, "FK_USUARIO_ANALISE").AsInteger(), kUsuario);
    EXPECT_GE(C(analises, "DATA_HORA").AsDateTime(), antes);
    EXPECT_EQ(C(analises, "STATUS").AsInteger(), 0);
    EXPECT_TRUE(C(analises, "FK_USUARIO_TESTE").IsNull());
    TField &status = C(analises, "STATUS");
    TField &teste = C(analises, "STATUS_TESTE");
    EXPECT_EQ(teste.DisplayText(), u"Aguardando Teste"_s) << "a null shows code 0";
    status.Clear();
    EXPECT_EQ(status.DisplayText(), u"Aguardando Análise"_s);
    status.SetText(u"Sem Testes"_s);
    EXPECT_EQ(status.AsInteger(), 2);
    status.SetText(u"Recusada"_s);
    EXPECT_EQ(status.AsInteger(), 2) << "an unknown text leaves it";
    const QStringList textos { u"Aguardando Teste"_s, u"Teste Iniciado"_s, u"Erro no Teste"_s,
        u"Reavaliado apos Teste"_s, u"Teste Finalizado"_s, u"Erro Contestado"_s, u"Análise Recusada"_s };
    for (int codigo = 0; codigo < textos.size(); ++codigo) {
        teste.SetText(textos[codigo]);
        EXPECT_EQ(teste.AsInteger(), codigo);
        EXPECT_EQ(teste.DisplayText(), textos[codigo]);
    }
}

// New rows of every kind in one save: one alert per assigned row, named by the row's own ID,
// which it holds from its post; free rows and rows closed without tests take their IDs on the
// write and alert nobody.
TEST_F(RequisicaoTeste, CadaAnaliseNovaAtribuidaAlertaSeuTesterComOIdDaLinha)
{
    auto &analises = DetalheCarregado<TCad_RequisicaoTesteAnalise>();
    FRequisicao->Editar();
    Atribuir(analises, kPedro);
    const int pedro = C(analises, "ID").AsInteger();
    Atribuir(analises, Variant::Null());
    EXPECT_TRUE(C(analises, "ID").IsNull() || C(analises, "ID").AsInteger() == 0) << "free: no ID yet";
    Atribuir(analises, kPaulo, 2);
    EXPECT_TRUE(C(analises, "ID").IsNull() || C(analises, "ID").AsInteger() == 0)
        << "without tests: no ID yet";
    Atribuir(analises, kOtavio, 1);
    const int otavio = C(analises, "ID").AsInteger();
    EXPECT_GT(pedro, 0);
    EXPECT_GT(otavio, pedro);
    FRequisicao->Gravar();
    EXPECT_TRUE(Alertas().isEmpty());
    FRequisicao->SendToDB();
    EXPECT_EQ(Alertas(), (QStringList { AlertaDeTeste(kPedro, pedro), AlertaDeTeste(kOtavio, otavio) }));
    EXPECT_EQ(Contar(u"REQUISICAO_TESTE_ANALISE"_s, u"FK_REQUISICAO = %1"_s.arg(FId)), 4);
    EXPECT_EQ(Contar(u"REQUISICAO_TESTE_ANALISE"_s,
                  u"ID in (%1, %2) and FK_USUARIO_ANALISE = 3"_s.arg(pedro).arg(otavio)),
        2);
    EXPECT_EQ(Valor(u"select MENSAGEM from ALERTA where ID = (select min(ID) from ALERTA)"_s).AsString(),
        u"Você possui um novo teste"_s);
}

TEST_F(RequisicaoTeste, TesterAtribuidoAUmaLinhaExistenteNaoEAnunciado)
{
    Analise(800, Variant::Null());
    auto &analises = DetalheCarregado<TCad_RequisicaoTesteAnalise>();
    FRequisicao->Editar();
    analises.Editar();
    C(analises, "FK_USUARIO_TESTE").SetAsInteger(kPedro);
    analises.Gravar();
    FRequisicao->Gravar();
    FRequisicao->SendToDB();
    EXPECT_EQ(Coluna("REQUISICAO_TESTE_ANALISE", "FK_USUARIO_TESTE", 800).AsInteger(), kPedro);
    EXPECT_TRUE(Alertas().isEmpty());
}

TEST_F(RequisicaoTeste, UmaAtribuicaoCanceladaOuQueFalhaNaoAlerta)
{
    Analise(800, kPaulo);
    auto &analises = DetalheCarregado<TCad_RequisicaoTesteAnalise>();
    FRequisicao->Editar();
    Atribuir(analises, kPedro);
    FRequisicao->Cancelar();
    EXPECT_TRUE(Alertas().isEmpty());
    FRequisicao->LoadFromDBChildrens({ Variant(FId) });

    FRequisicao->Editar();
    Atribuir(analises, kPedro);
    const int pedro = C(analises, "ID").AsInteger();
    analises.Incluir();
    C(analises, "ID").SetAsInteger(800); // taken: the write fails after Pedro's row
    analises.Gravar();
    FRequisicao->Gravar();
    EXPECT_THROW(FRequisicao->SendToDB(), Exception);
    EXPECT_TRUE(Alertas().isEmpty());
    EXPECT_EQ(Contar(u"REQUISICAO_TESTE_ANALISE"_s, u"ID = %1"_s.arg(pedro)), 0);
}

TEST_F(RequisicaoTeste, AVisaoDoTesterGuardaOUsuarioQueACriou)
{
    Analise(801, kPedro);
    Analise(802, kPaulo);
    Analise(803, Variant::Null());
    TUsuarioVO &logado = TDadosGerais::getInstance().UsuarioAtual();
    logado.ID = kPedro;
    auto &minhas = *TBaseSistema::Create<TCad_RequisicaoTesteAnaliseTeste>(FRequisicao.get());
    logado.ID = kPaulo;
    minhas.LoadFromDB({ Variant(FId) });
    QList<int> ids;
    for (minhas.DtSet()->First(); !minhas.DtSet()->Eof(); minhas.DtSet()->Next())
        ids << C(minhas, "ID").AsInteger();
    EXPECT_EQ(ids, (QList<int> { 801, 803 }));
    EXPECT_EQ(C(minhas, "LKP_RESPONSAVEL").AsString(), u"ADMIN"_s);
    auto &todas = DetalheCarregado<TCad_RequisicaoTesteAnalise>();
    EXPECT_EQ(todas.DtSet()->RecordCount(), 3);
    logado.ID = kUsuario;
}

} // namespace
