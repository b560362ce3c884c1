// The technical-call records on an embedded database: new-row defaults and checks, the
// level-3 responsibles, the alerts of new calls and messages (sent only after the write), the
// task offer and its role gate, the customer check and the attachment rules.

#include "ChamadoTecnicoTeste.h"

#include "config/TSysCfgNorvia.h"
#include "config/TSysCfgNorviaGlobals.h"
#include "data/TAbsDtSet.h"
#include "data/dataset/TField.h"

#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

class ChamadoTecnico : public TChamadoTecnicoTeste { };

TEST_F(ChamadoTecnico, ANewCallStartsOpenWaitingForTheDepartmentWithItsOpenerAndCompany)
{
    auto chamado = Novo<TCad_ChamadoTecnico>();
    chamado->SetDptResp(TCargoTipo::CarTp_Requisitos);
    chamado->Incluir();
    EXPECT_EQ(chamado->Campo(u"STATUS"_s)->Text(), u"Aberto"_s);
    EXPECT_EQ(chamado->Campo(u"SITUACAO"_s)->Text(), u"Aguardando Interação do Departamento"_s);
    EXPECT_EQ(chamado->Campo(u"ORIGEM"_s)->Text(), u"Caldrix"_s);
    EXPECT_EQ(chamado->Campo(u"DEPTO_RESPONSAVEL"_s)->Text(), u"Requisitos"_s);
    EXPECT_EQ(chamado->Campo(u"FK_USUARIO"_s)->AsInteger(), kAna);
    EXPECT_EQ(chamado->Campo(u"FK_EMPRESA"_s)->AsInteger(), 1);
    EXPECT_FALSE(chamado->Campo(u"DATA_HORA"_s)->IsNull());
}

TEST_F(ChamadoTecnico, CodedColumnsShowTheirTextsAndStoreMinusOneForAnUnknownText)
{
    auto chamado = Novo<TCad_ChamadoTecnico>();
    chamado->Incluir();
    TField &conclusao = *chamado->Campo(u"TIPO_CONCLUSAO"_s);
    EXPECT_EQ(conclusao.Text(), u"Outros"_s) << "a new row's numbers start at 0";
    conclusao.Clear();
    EXPECT_EQ(conclusao.Text(), QString()) << "a null shows nothing";
    conclusao.SetText(QString());
    EXPECT_TRUE(conclusao.IsNull()) << "an empty text leaves a null column null";
    conclusao.SetText(u"Erro - Somente em ambiente de produção"_s);
    EXPECT_EQ(conclusao.AsInteger(), 4);
    conclusao.SetText(u"Qualquer"_s);
    EXPECT_EQ(conclusao.AsInteger(), -1);
    EXPECT_EQ(conclusao.Text(), QString());
    chamado->Campo(u"TIPO"_s)->SetText(u"Suporte"_s);
    EXPECT_EQ(chamado->Campo(u"TIPO"_s)->AsInteger(), 2);
}

TEST_F(ChamadoTecnico, RequiredFieldsAreCheckedInOrderAndAFailedPostStillDrawsTheKey)
{
    auto chamado = NovoChamado(TChamadoTecnicoTipo::TChTcnTp_Sugestao, 0);
    const std::pair<const char *, const char *> casos[] = {
        { "FK_CLIENTE", "Por favor, selecione o cliente!" },
        { "FK_SISTEMA", "Por favor, selecione o sistema!" },
        { "FK_VERSAO", "Por favor, selecione a versão!" },
        { "DESCRICAO", "Por favor, informe a descrição!" },
        { "SOLICITACAO", "Por favor, informe a solicitação!" },
    };
    for (const auto &[campo, mensagem] : casos) {
        chamado->Campo(QString::fromLatin1(campo))->Clear();
        EXPECT_EQ(Mensagem([&] { chamado->Gravar(); }), QString::fromUtf8(mensagem)) << campo;
        EXPECT_EQ(chamado->CampoPendente(), QString::fromLatin1(campo));
        Preencher(*chamado, TChamadoTecnicoTipo::TChTcnTp_Sugestao, 0);
    }
    EXPECT_EQ(chamado->DtSet()->State(), dsInsert);
    EXPECT_EQ(chamado->Campo(u"ID"_s)->AsInteger(), 1001) << "drawn at the first post";
    chamado->Gravar();
    chamado->SendToDB();
    EXPECT_EQ(
        Valor(u"select DESCRICAO from CHAMADO_TECNICO where ID = 1001"_s).AsString(), u"NOTA NAO EMITE"_s);
}

TEST_F(ChamadoTecnico, ANewLevelThreeBugCallGetsTheActiveSupervisorsAndTheDepartmentsPermissionHolders)
{
    auto chamado = NovoChamado(TChamadoTecnicoTipo::TChTcnTp_Bug, TCad_ChamadoTecnico::kDepartamentoNivel3);
    chamado->Gravar();
    const int id = chamado->Campo(u"ID"_s)->AsInteger();
    EXPECT_EQ(Valor(u"select count(*) from CHAMADO_TECNICO"_s).AsInteger(), 0) << "nothing before the write";
    chamado->SendToDB();
    EXPECT_EQ(Responsaveis(id), (QStringList { u"7:8"_s, u"8:5"_s }))
        << "Bruno as supervisor, Carla as holder; Daniel inactive, Fabio userless, Gustavo without a job "
           "type, Eva outside the department and Bruno's own right left out";
    EXPECT_EQ(
        Interacoes(id), (QStringList { u"Supervisor Adicionado: BRUNO"_s, u"Usuário adicionado: CARLA"_s }));
}

TEST_F(ChamadoTecnico, OnlyANewBugCallAddressedToLevelThreeGetsAutomaticResponsibles)
{
    struct TCaso {
        TChamadoTecnicoTipo Tipo;
        int Departamento;
    };
    for (const TCaso caso :
        { TCaso { TChamadoTecnicoTipo::TChTcnTp_Bug, 5 }, TCaso { TChamadoTecnicoTipo::TChTcnTp_Sugestao, 8 },
            TCaso { TChamadoTecnicoTipo::TChTcnTp_Suporte, 8 } }) {
        auto chamado = NovoChamado(caso.Tipo, caso.Departamento);
        chamado->Gravar();
        chamado->SendToDB();
        EXPECT_TRUE(Responsaveis(chamado->Campo(u"ID"_s)->AsInteger()).isEmpty()) << int(caso.Tipo);
    }
    const int existente = Gravado(kAna, TCad_ChamadoTecnico::kDepartamentoNivel3);
    auto chamado = Novo<TCad_ChamadoTecnico>();
    chamado->LoadFromDBChildrens({ Variant(existente) });
    chamado->Editar();
    chamado->Campo(u"DESCRICAO"_s)->SetAsString(u"OUTRO ASSUNTO"_s);
    chamado->Gravar();
    chamado->SendToDB();
    EXPECT_TRUE(Responsaveis(existente).isEmpty()) << "an edit adds nobody";
    EXPECT_TRUE(Alertas().isEmpty());
}

TEST_F(ChamadoTecnico, TheRulesSettingsNameOtherRolesAndDepartments)
{
    TInstallSettings::Set(u"CHAMADO_FUNCAO_SUPERVISOR"_s, u"30"_s);
    TInstallSettings::Set(u"CHAMADO_DEPARTAMENTO_NIVEL3"_s, u"20"_s);
    auto chamado = NovoChamado(TChamadoTecnicoTipo::TChTcnTp_Bug, TCad_ChamadoTecnico::kDepartamentoNivel3);
    chamado->Gravar();
    chamado->SendToDB();
    EXPECT_EQ(Responsaveis(chamado->Campo(u"ID"_s)->AsInteger()), (QStringList { u"8:5"_s, u"4:9"_s }))
        << "Carla now as supervisor, Eva as holder of department 20";
}

// "type:users:subject" of each alert the call holds for its next commit.
QStringList Pendentes(const TCad_ChamadoTecnico &pChamado)
{
    QStringList alertas;
    for (const TCad_ChamadoTecnico::TAlertaPendente &alerta : pChamado.AlertasPendentes()) {
        QStringList usuarios;
        for (int usuario : alerta.Usuarios)
            usuarios << QString::number(usuario);
        alertas << QString::number(int(alerta.Tipo)) + u':' + usuarios.join(u',') + u':' + alerta.Assunto;
    }
    return alertas;
}

TEST_F(ChamadoTecnico, EachAutomaticMessageOfANewCallAlertsThePeopleAddedSoFarAfterTheWriteCommits)
{
    auto chamado = NovoChamado(TChamadoTecnicoTipo::TChTcnTp_Bug, TCad_ChamadoTecnico::kDepartamentoNivel3);
    chamado->Responsaveis().Incluir();
    chamado->Responsaveis().Campo(u"FK_USUARIO"_s)->SetAsInteger(kAna);
    chamado->Responsaveis().Gravar();
    chamado->Gravar();
    EXPECT_EQ(
        Pendentes(*chamado), (QStringList { u"21:7:Novo Chamado - 1001"_s, u"21:7,8:Novo Chamado - 1001"_s }))
        << "never the author (and opener) Ana";
    EXPECT_TRUE(Alertas().isEmpty()) << "nothing while only posted";
    chamado->SendToDB();
    EXPECT_EQ(Alertas(),
        (QStringList {
            u"7:21:Novo Chamado - 1001"_s, u"7:21:Novo Chamado - 1001"_s, u"8:21:Novo Chamado - 1001"_s }));
    EXPECT_TRUE(chamado->AlertasPendentes().isEmpty());
}

TEST_F(ChamadoTecnico, AFailedWriteLeavesNoAlertAndTheNextWriteSendsThem)
{
    auto chamado
        = NovoChamado(TChamadoTecnicoTipo::TChTcnTp_Sugestao, TCad_ChamadoTecnico::kDepartamentoRequisitos);
    chamado->Gravar();
    Executar(u"insert into CHAMADO_TECNICO (ID) values (1001)"_s);
    EXPECT_FALSE(Mensagem([&] { chamado->SendToDB(); }).isEmpty());
    EXPECT_TRUE(Alertas().isEmpty()) << "no alert for a call that does not exist";
    Executar(u"delete from CHAMADO_TECNICO where ID = 1001"_s);
    chamado->SendToDB();
    EXPECT_EQ(Alertas(), (QStringList { u"4:36:Novo Chamado - 1001"_s, u"12:36:Novo Chamado - 1001"_s }))
        << "every requirements user, the inactive one too";
}

TEST_F(ChamadoTecnico, AMessageAlertsTheResponsiblesOtherThanItsAuthorRepeatsKeptAndTheOpenerOnce)
{
    const auto carregado = [this](int pChamado) {
        auto chamado = Novo<TCad_ChamadoTecnico>();
        chamado->Responsaveis();
        chamado->Interacoes();
        chamado->LoadFromDBChildrens({ Variant(pChamado) });
        return chamado;
    };
    const int id = Gravado(kBruno, 5);
    for (int usuario : { kAna, kCarla, kCarla, kBruno })
        Responsavel(id, usuario, 5);
    auto chamado = carregado(id);
    TCad_ChamadoTecnicoInteracao &interacoes = chamado->Interacoes();
    interacoes.Incluir();
    EXPECT_EQ(Mensagem([&] { interacoes.Gravar(); }), u"Digite a interação!"_s);
    interacoes.Campo(u"INTERACAO"_s)->SetAsString(u"Consegue reproduzir?"_s);
    interacoes.Gravar();
    EXPECT_EQ(Pendentes(*chamado), QStringList { u"21:8,8,7:Nova Interação - %1"_s.arg(id) })
        << "Carla twice as she answers twice, Bruno once as responsible and opener";
    chamado->SendToDB();
    EXPECT_TRUE(Alertas().contains(u"8:21:Nova Interação - %1"_s.arg(id)));
    EXPECT_TRUE(Alertas().contains(u"7:21:Nova Interação - %1"_s.arg(id)));
    EXPECT_EQ(
        Valor(u"select count(*) from CHAMADO_TECNICO_INTERACAO where FK_CHAMADO = %1"_s.arg(id)).AsInteger(),
        1);

    // A correction of a message already sent alerts nobody again.
    Executar(u"delete from ALERTA"_s);
    interacoes.Editar();
    interacoes.Campo(u"INTERACAO"_s)->SetAsString(u"Consegue reproduzir no caixa?"_s);
    interacoes.Gravar();
    EXPECT_TRUE(Pendentes(*chamado).isEmpty()) << Pendentes(*chamado).join(u'|').toStdString();
    chamado->SendToDB();
    EXPECT_TRUE(Alertas().isEmpty());

    Executar(u"delete from ALERTA"_s);
    Logar(kBruno, TUsuarioTipo::UsTp_Usuario);
    const int so = Gravado(kBruno, 5);
    Responsavel(so, kBruno, 5);
    auto sozinho = carregado(so);
    sozinho->Interacoes().Incluir();
    sozinho->Interacoes().Campo(u"INTERACAO"_s)->SetAsString(u"Nota"_s);
    sozinho->Interacoes().Gravar();
    EXPECT_TRUE(sozinho->AlertasPendentes().isEmpty()) << "the author is the only responsible and the opener";
    sozinho->SendToDB();
    EXPECT_TRUE(Alertas().isEmpty());
}

class OfertaTarefa : public TChamadoTecnicoTeste {
protected:
    void SetUp() override
    {
        TChamadoTecnicoTeste::SetUp();
        TSysCfgNorviaGlobals::INICIALIZAR();
        GSysCfgNorvia().Usuario().Cargo = TCargoTipo::CarTp_Suporte3;
        GSysCfgNorvia().Usuario().Grau = static_cast<TSuporteDeptoGrau>(kNenhum);
        TGeracaoTarefaChamado::Instalar(
            [this](TCad_ChamadoTecnico &pChamado, TCad_ChamadoTecnicoAnexo *pAnexo) {
                Geradas << pChamado.Campo(u"ID"_s)->AsInteger();
                AnexoRecebido = pAnexo;
            });
    }
    void TearDown() override
    {
        TGeracaoTarefaChamado::Instalar({});
        TChamadoTecnicoTeste::TearDown();
    }

    void Concluir(TCad_ChamadoTecnico &pChamado, int pStatus, int pConclusao)
    {
        pChamado.Editar();
        pChamado.Campo(u"STATUS"_s)->SetAsInteger(pStatus);
        pChamado.Campo(u"TIPO_CONCLUSAO"_s)->SetAsInteger(pConclusao);
        pChamado.Gravar();
    }

    QList<int> Geradas;
    TCad_ChamadoTecnicoAnexo *AnexoRecebido = nullptr;
};

TEST_F(OfertaTarefa, OnlyAClosedCallConcludedAsAnErrorOffersATaskOnEveryPost)
{
    const int id = Gravado(kAna, 5);
    auto chamado = Novo<TCad_ChamadoTecnico>();
    auto *anexos = TBaseSistema::Create<TCad_ChamadoTecnicoAnexo>(chamado.get());
    chamado->LoadFromDBChildrens({ Variant(id) });
    struct TCaso {
        int Status;
        int Conclusao;
        bool Oferece;
    };
    for (const TCaso caso : { TCaso { 1, 3, false }, TCaso { 1, 5, false }, TCaso { 0, 2, false },
             TCaso { 2, 4, false }, TCaso { 1, 2, true }, TCaso { 1, 4, true }, TCaso { 1, 4, true } }) {
        Dialogos.clear();
        Geradas.clear();
        Concluir(*chamado, caso.Status, caso.Conclusao);
        EXPECT_EQ(Mostrou(u"Deseja gerar uma tarefa referente a este Chamado?"_s), caso.Oferece)
            << caso.Status << "/" << caso.Conclusao;
        EXPECT_EQ(Geradas, caso.Oferece ? QList<int> { id } : QList<int> {});
    }
    EXPECT_EQ(AnexoRecebido, anexos) << "the call's own attachment object";
    FSim = false;
    Geradas.clear();
    Concluir(*chamado, 1, 2);
    EXPECT_TRUE(Geradas.isEmpty()) << "a no only goes on posting";
    EXPECT_EQ(chamado->DtSet()->State(), dsBrowse);
}

TEST_F(OfertaTarefa, OnlyTheListedJobTypesGradesAndAdministratorsMayGenerateTheTask)
{
    struct TCaso {
        TUsuarioTipo Tipo;
        quint8 Cargo;
        quint8 Grau;
        bool Gera;
    };
    using enum TCargoTipo;
    using enum TSuporteDeptoGrau;
    const TCaso casos[] = {
        { TUsuarioTipo::UsTp_Usuario, quint8(CarTp_Suporte), quint8(TSprtDeptoGrau_Grau2), false },
        { TUsuarioTipo::UsTp_Usuario, kNenhum, kNenhum, false },
        { TUsuarioTipo::UsTp_Usuario, quint8(CarTp_Teste), kNenhum, true },
        { TUsuarioTipo::UsTp_Usuario, quint8(CarTp_Requisitos), kNenhum, true },
        { TUsuarioTipo::UsTp_Usuario, quint8(CarTp_Administrativo), kNenhum, true },
        { TUsuarioTipo::UsTp_Usuario, quint8(CarTp_Suporte), quint8(TSprtDeptoGrau_Grau6), true },
        { TUsuarioTipo::UsTp_Administrador, kNenhum, kNenhum, true },
    };
    for (const TCaso &caso : casos) {
        Logar(kAna, caso.Tipo);
        GSysCfgNorvia().Usuario().Cargo = static_cast<TCargoTipo>(caso.Cargo);
        GSysCfgNorvia().Usuario().Grau = static_cast<TSuporteDeptoGrau>(caso.Grau);
        Geradas.clear();
        auto chamado = Novo<TCad_ChamadoTecnico>();
        chamado->LoadFromDBChildrens({ Variant(Gravado(kAna, 5)) });
        chamado->Editar();
        chamado->Campo(u"STATUS"_s)->SetAsInteger(1);
        chamado->Campo(u"TIPO_CONCLUSAO"_s)->SetAsInteger(2);
        const QString erro = Mensagem([&] { chamado->Gravar(); });
        EXPECT_EQ(erro.isEmpty(), caso.Gera) << caso.Cargo << "/" << caso.Grau;
        if (!caso.Gera) {
            EXPECT_EQ(erro, u"Apenas Sup.3/Teste/Requisitos/Admin podem gerar uma tarefa!"_s);
            EXPECT_EQ(chamado->DtSet()->State(), dsEdit) << "the call is not posted";
        }
        EXPECT_EQ(Geradas.size(), caso.Gera ? 1 : 0);
    }
}

TEST_F(OfertaTarefa, WithoutTheDevelopmentAreaTheTaskScreenIsNotAvailable)
{
    TGeracaoTarefaChamado::Instalar({});
    auto chamado = Novo<TCad_ChamadoTecnico>();
    chamado->LoadFromDBChildrens({ Variant(Gravado(kAna, 5)) });
    Concluir(*chamado, 1, 2);
    EXPECT_TRUE(Mostrou(u"TfCad_Tarefa"_s)) << Dialogos.join(u" / "_s).toStdString();
    EXPECT_EQ(chamado->DtSet()->State(), dsBrowse);
}

TEST_F(ChamadoTecnico, AnInactiveOrNegativatedCustomerIsClearedAndACustomerTakenOutCanBeChosen)
{
    Executar(u"insert into CADASTRO (ID, RAZAO_SOCIAL, STATUS) values (510, 'INATIVO LTDA', 2)"_s);
    Executar(u"insert into CADASTRO (ID, RAZAO_SOCIAL, STATUS) values (511, 'DEVEDOR LTDA', 1)"_s);
    for (const char *linha : { "1, 511, '2026-01-01', 1", "2, 511, '2026-02-01', 0",
             "3, 500, '2026-01-01', 0", "4, 500, '2026-02-01', 1" })
        Executar(u"insert into CADASTRO_NEGATIVACAO (ID, FK_CADASTRO, DATA_HORA, OPERACAO) values (%1)"_s.arg(
            QString::fromLatin1(linha)));
    auto chamado = Novo<TCad_ChamadoTecnico>();
    chamado->Incluir();
    TField &cliente = *chamado->Campo(u"FK_CLIENTE"_s);
    EXPECT_EQ(Mensagem([&] { cliente.SetAsInteger(510); }),
        u"Cliente Inativo! favor entrar em contato com o Departamento Financeiro."_s);
    EXPECT_TRUE(cliente.IsNull());
    EXPECT_EQ(Mensagem([&] { cliente.SetAsInteger(511); }),
        u"Cliente negativado! favor entrar em contato com o Departamento Financeiro."_s);
    EXPECT_TRUE(cliente.IsNull());
    EXPECT_EQ(Mensagem([&] { cliente.SetAsInteger(500); }), QString());
    EXPECT_EQ(chamado->Campo(u"LKP_CLIENTE"_s)->AsString(), u"MERCADO BOM PRECO"_s);
}

TEST_F(ChamadoTecnico, AttachmentsTakeNameAndTypeKeepTheTenMegabyteLimitAndBelongToWhoAttachedThem)
{
    QTemporaryDir pasta;
    const auto arquivo = [&pasta](const QString &pNome, qint64 pTamanho) {
        QFile saida(pasta.filePath(pNome));
        EXPECT_TRUE(saida.open(QIODevice::WriteOnly));
        saida.write(QByteArray(pTamanho, 'x'));
        return saida.fileName();
    };
    auto chamado = NovoChamado(TChamadoTecnicoTipo::TChTcnTp_Sugestao, 0);
    auto *anexos = TBaseSistema::Create<TCad_ChamadoTecnicoAnexo>(chamado.get());
    anexos->Incluir();
    anexos->NewFile(arquivo(u"relatorio.final.pdf"_s, TCad_ChamadoTecnicoAnexo::kTamanhoMaximo));
    anexos->Gravar();
    EXPECT_EQ(anexos->Campo(u"DESCRICAO"_s)->AsString(), u"relatorio.final.pdf"_s);
    EXPECT_EQ(anexos->Campo(u"ANEXO_TIPO"_s)->AsString(), u"pdf"_s);
    EXPECT_EQ(anexos->Campo(u"ANEXO_ORIGEM"_s)->Text(), u"Digitação"_s);
    anexos->Incluir();
    EXPECT_EQ(Mensagem([&] {
        anexos->NewFile(arquivo(u"grande.bin"_s, TCad_ChamadoTecnicoAnexo::kTamanhoMaximo + 1));
    }),
        u"O Arquivo não pode ser maior que 10mb!"_s);
    EXPECT_EQ(
        Mensagem([&] { anexos->NewFile(pasta.filePath(u"sumiu.txt"_s)); }), u"Arquivo não encontrado!"_s);
    anexos->Cancelar();
    chamado->Gravar();
    chamado->SendToDB();
    Logar(kBruno, TUsuarioTipo::UsTp_Usuario);
    auto outro = Novo<TCad_ChamadoTecnico>();
    auto *deOutro = TBaseSistema::Create<TCad_ChamadoTecnicoAnexo>(outro.get());
    outro->LoadFromDBChildrens({ Variant(1001) });
    ASSERT_EQ(deOutro->DtSet()->RecordCount(), 1);
    deOutro->Editar();
    deOutro->Campo(u"DESCRICAO"_s)->SetAsString(u"meu.pdf"_s);
    EXPECT_EQ(Mensagem([&] { deOutro->Gravar(); }), u"Não é possivel alterar um registo de outro usuario!"_s);
    deOutro->Cancelar();
    EXPECT_EQ(
        Mensagem([&] { deOutro->Excluir(); }), u"Não é possivel alterar um registo de outro usuario!"_s);
    // A row without owner is nobody's, not everybody's.
    Executar(u"update CHAMADO_TECNICO_ANEXO set FK_USUARIO = null"_s);
    Logar(kAna, TUsuarioTipo::UsTp_Usuario);
    auto semDono = Novo<TCad_ChamadoTecnico>();
    auto *anexosSemDono = TBaseSistema::Create<TCad_ChamadoTecnicoAnexo>(semDono.get());
    semDono->LoadFromDBChildrens({ Variant(1001) });
    ASSERT_EQ(anexosSemDono->DtSet()->RecordCount(), 1);
    anexosSemDono->Editar();
    anexosSemDono->Campo(u"DESCRICAO"_s)->SetAsString(u"meu.pdf"_s);
    EXPECT_EQ(
        Mensagem([&] { anexosSemDono->Gravar(); }), u"Não é possivel alterar um registo de outro usuario!"_s);
    anexosSemDono->Cancelar();
    EXPECT_EQ(Mensagem([&] { anexosSemDono->Excluir(); }),
        u"Não é possivel alterar um registo de outro usuario!"_s);
    Executar(u"update CHAMADO_TECNICO_ANEXO set FK_USUARIO = %1"_s.arg(kAna));
    deOutro->Excluir();
    outro->SendToDB();
    EXPECT_EQ(Valor(u"select count(*) from CHAMADO_TECNICO_ANEXO"_s).AsInteger(), 0);
}

} // namespace
