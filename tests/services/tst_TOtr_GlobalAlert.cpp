// The alert service on a real database: who receives a raised alert, the identical alert
// replacing its earlier copy, the message cut before the digest, a failed insert, the
// settings, the type table, and the start-up of a running copy (registration, topics,
// pending alerts, history) with the bell counter.

#include "TAlertaTeste.h"

#include "data/TAbsEvent.h"
#include "shell/TAlertasShell.h"

#include <QCryptographicHash>
#include <QLabel>
#include <QTest>

using namespace Qt::StringLiterals;
using TestSupport::TAlertaTeste;

namespace {

const QList<TTipoModuloSistema> kCaldrix { TTipoModuloSistema::TpMdlSistTipo_Caldrix };

class GlobalAlert : public TAlertaTeste {
protected:
    void Raise(TAlertTipo pTipo, const QList<int> &pUsuarios = {}, int pEmpresa = 0,
        const QList<TTipoModuloSistema> &pSistema = kCaldrix, const QString &pMetaData = u"{\"id\":1}"_s,
        int pRegistro = 0)
    {
        TOtr_GlobalAlert::AddEvento(
            pTipo, pUsuarios, u"Assunto"_s, u"Mensagem"_s, pMetaData, pSistema, pEmpresa, nullptr, pRegistro);
    }
    int Recebidas(int pRegistro)
    {
        return Contar(u"select count(*) from ALERTA where FK_ALRT_REGISTRO = %1"_s.arg(pRegistro));
    }
};

TEST_F(GlobalAlert, TheTypeTableHas53RowsWithThisProgramsThirteenAndTheEventNamesAsStored)
{
    const auto &tabela = AlertTipoInfo();
    QList<int> deste;
    for (const TAlertTipoInfo &info : tabela) {
        EXPECT_EQ(info.Tipo, &info - tabela.data());
        if (AlertTipoAplica(info.Tipo, TOtr_GlobalAlert::SistemaCaldrix))
            deste << info.Tipo;
        EXPECT_EQ(info.ExibeIcone, info.Tipo <= 15) << info.Tipo;
    }
    EXPECT_EQ(deste, (QList<int> { 16, 21, 22, 23, 24, 25, 26, 27, 29, 30, 32, 36, 48 }));
    const struct {
        int Tipo;
        const char *Evento;
        const char *Classe;
    } casos[] = { { 16, "Acompanhamento", "TfCad_Acompanhamento" },
        { 21, "Interacao", "TfCad_MeuChamadoTecnico" }, { 22, "NovaTarefa", "TfCad_TarefaExecucao" },
        { 25, "NovoSuporte", "TfCad_NovoSuporte" }, { 29, "AvisoGenerico", "" }, { 31, "NovoLayout", "" },
        { 36, "NovaSugestao", "TfCad_MeuChamadoTecnicoSugestao" }, { 48, "AgendaPendente", "" },
        { 50, "NotifiacaoPendente", "" }, { 0, "", "" }, { 52, "", "" } };
    for (const auto &caso : casos) {
        EXPECT_EQ(tabela[caso.Tipo].Evento, QString::fromLatin1(caso.Evento)) << caso.Tipo;
        EXPECT_EQ(tabela[caso.Tipo].Classe, QString::fromLatin1(caso.Classe)) << caso.Tipo;
    }
    EXPECT_EQ(tabela[16].Mensagem,
        u"Existe um ou mais acompanhamentos agendados para hoje!\rPor favor, verifique com urgência!"_s);
    EXPECT_EQ(BuscarTipo(u"NotifiacaoPendente"_s), 50);
    EXPECT_EQ(BuscarTipo(u"interacao"_s), kAlertTipoNenhum); // exact, case and all
    EXPECT_EQ(BuscarTipo(QString()), kAlertTipoNenhum);
    EXPECT_TRUE(AlertTipoIsento(19));
    EXPECT_TRUE(AlertTipoIsento(20));
    EXPECT_FALSE(AlertTipoIsento(21));
}

TEST_F(GlobalAlert, ReceiversFollowUsersProductLinesCompanySwitchesAndTopics)
{
    const int ana = Registrar(7, u"MAQ-A"_s);
    const int anaOutra = Registrar(7, u"MAQ-B"_s);
    const int bruno = Registrar(8, u"MAQ-A"_s);
    const int outraLinha = Registrar(7, u"MAQ-C"_s, 1000);
    const int empresa3 = Registrar(9, u"MAQ-D"_s, TOtr_GlobalAlert::SistemaCaldrix, 0, 3);
    const int empresa4 = Registrar(9, u"MAQ-E"_s, TOtr_GlobalAlert::SistemaCaldrix, 0, 4);
    const int desligado = Registrar(10, u"MAQ-F"_s, TOtr_GlobalAlert::SistemaCaldrix, 1);
    const int semPermissao = Registrar(11, u"MAQ-G"_s);
    const int silenciado = Registrar(12, u"MAQ-H"_s);
    Executar(u"update ALRT_REGISTRO_TOPICO set STATUS = 1 where FK_ALRT_REGISTRO = %1"_s.arg(semPermissao));
    Executar(
        u"update ALRT_REGISTRO_TOPICO set SILENCIADO = 'S' where FK_ALRT_REGISTRO = %1"_s.arg(silenciado));
    const QList<int> todos { ana, anaOutra, bruno, outraLinha, empresa3, empresa4, desligado, semPermissao,
        silenciado };
    const QList<TTipoModuloSistema> duasLinhas { TTipoModuloSistema::TpMdlSistTipo_Caldrix,
        TTipoModuloSistema::TpMdlSistTipo_Produto00 };

    const struct {
        const char *Caso;
        TAlertTipo Tipo;
        QList<int> Usuarios;
        int Empresa;
        QList<TTipoModuloSistema> Sistemas;
        int Registro;
        QList<int> Esperados;
    } casos[] = {
        { "user 7 on each of their machines of a listed line", TAlrTp_Interacao, { 7 }, 0, kCaldrix, 0,
            { ana, anaOutra } },
        { "every user, this line only, company-less call", TAlrTp_Interacao, {}, 0, kCaldrix, 0,
            { ana, anaOutra, bruno, empresa3, empresa4 } },
        { "company 3: its registrations and those of no company", TAlrTp_Interacao, {}, 3, kCaldrix, 0,
            { ana, anaOutra, bruno, empresa3 } },
        { "no product line means every line", TAlrTp_Interacao, { 7 }, 0, {}, 0,
            { ana, anaOutra, outraLinha } },
        { "two lines", TAlrTp_Interacao, { 7 }, 0, duasLinhas, 0, { ana, anaOutra, outraLinha } },
        { "one registration", TAlrTp_Interacao, {}, 0, kCaldrix, bruno, { bruno } },
        { "an exempt type ignores the general switch", TAlrTp_FaturaIsenta19, { 10 }, 0, kCaldrix, 0,
            { desligado } },
        { "the other exempt type", TAlrTp_FaturaIsenta20, { 10, 11, 12 }, 0, kCaldrix, 0, { desligado } },
        { "a switched-off registration gets no other type", TAlrTp_NovoSuporte, { 10, 11, 12 }, 0, kCaldrix,
            0, {} },
    };
    for (const auto &caso : casos) {
        Executar(u"delete from ALERTA"_s);
        TOtr_GlobalAlert::AddEvento(caso.Tipo, caso.Usuarios, u"Assunto"_s, u"Mensagem"_s, QString(),
            caso.Sistemas, caso.Empresa, nullptr, caso.Registro);
        QList<int> recebidos;
        for (int registro : todos)
            if (Recebidas(registro) > 0)
                recebidos << registro;
        EXPECT_EQ(recebidos, caso.Esperados) << caso.Caso;
    }
}

TEST_F(GlobalAlert, AnIdenticalAlertReplacesTheEarlierCopyAndAChangedPayloadAddsOne)
{
    const int ana = Registrar(7, u"MAQ-A"_s);
    Raise(TAlrTp_Interacao);
    const int primeiro = Contar(u"select ID from ALERTA"_s);
    Executar(u"update ALERTA set EXIBIDO = 'S'"_s);
    Raise(TAlrTp_Interacao);
    EXPECT_EQ(Recebidas(ana), 1);
    EXPECT_NE(Contar(u"select ID from ALERTA"_s), primeiro);
    EXPECT_EQ(Valor(u"select EXIBIDO from ALERTA"_s).AsString(), u"N"_s); // shown or not, it is new again

    Raise(TAlrTp_Interacao, {}, 0, kCaldrix, u"{\"id\":2}"_s);
    EXPECT_EQ(Recebidas(ana), 2);
    // With a company the identical alert of that company is replaced, not the company-less one.
    Raise(TAlrTp_Interacao, {}, 5);
    Raise(TAlrTp_Interacao, {}, 5);
    EXPECT_EQ(Recebidas(ana), 3);
    EXPECT_EQ(Contar(u"select count(*) from ALERTA where FK_EMPRESA = 5"_s), 1);
}

TEST_F(GlobalAlert, TheRowCarriesTheCutMessageItsDigestTheEventNameAndTheServerTime)
{
    const int ana = Registrar(7, u"MAQ-A"_s);
    const QString longa = QString(600, u'x');
    TOtr_GlobalAlert::AddEvento(
        TAlrTp_NovoSuporte, {}, u"Novo Suporte Disponível"_s, longa, u"{\"tipo_suporte\":0}"_s, kCaldrix, 3);
    EXPECT_EQ(Recebidas(ana), 1);
    EXPECT_EQ(Valor(u"select MENSAGEM from ALERTA"_s).AsString(), QString(500, u'x'));
    const QByteArray chave = QByteArray(500, 'x') + "-Novo Suporte Dispon?vel-25-{\"tipo_suporte\":0}";
    EXPECT_EQ(Valor(u"select MD5 from ALERTA"_s).AsString(),
        QString::fromLatin1(QCryptographicHash::hash(chave, QCryptographicHash::Md5).toHex()));
    EXPECT_EQ(Valor(u"select CHAVE_ALERTA from ALERTA"_s).AsString(), u"NovoSuporte"_s);
    EXPECT_EQ(Valor(u"select TIPO from ALERTA"_s).AsInteger(), 25);
    EXPECT_EQ(Valor(u"select FK_EMPRESA from ALERTA"_s).AsInteger(), 3);
    EXPECT_EQ(Valor(u"select ASSUNTO from ALERTA"_s).AsString(), u"Novo Suporte Disponível"_s);
    EXPECT_EQ(
        Contar(
            u"select count(*) from ALERTA where abs(datediff(second from DATA_HORA to current_timestamp)) < 60"_s),
        1);
}

TEST_F(GlobalAlert, AFailingInsertLeavesTheEarlierCopyAndReachesTheCaller)
{
    const int ana = Registrar(7, u"MAQ-A"_s);
    Raise(TAlrTp_Interacao);
    const int primeiro = Contar(u"select ID from ALERTA"_s);
    Executar(u"create exception E_TESTE 'insert refused'"_s);
    Executar(u"create trigger ALERTA_RECUSA for ALERTA before insert as begin exception E_TESTE; end"_s);

    EXPECT_ANY_THROW(Raise(TAlrTp_Interacao));
    EXPECT_EQ(Recebidas(ana), 1);
    EXPECT_EQ(Contar(u"select ID from ALERTA"_s), primeiro);

    // On the caller's transaction the caller decides: rolled back, the copy stays.
    std::unique_ptr<TAbsTransaction> transacao(TBaseDadosPadrao::BD()->GetNewAbsTransaction());
    transacao->StartTransaction();
    EXPECT_ANY_THROW(TOtr_GlobalAlert::AddEvento(
        TAlrTp_Interacao, {}, u"Assunto"_s, u"Mensagem"_s, u"{\"id\":1}"_s, kCaldrix, 0, transacao.get()));
    EXPECT_TRUE(transacao->InTransaction());
    transacao->Rollback();
    EXPECT_EQ(Contar(u"select ID from ALERTA"_s), primeiro);
}

TEST_F(GlobalAlert, SettingsAreWrittenForThisRegistrationAndReadBack)
{
    TOtr_GlobalAlert &servico = Servico();
    servico.Inicializa();
    const int registro = servico.RegistroId();
    EXPECT_TRUE(servico.GetConfigGeral());
    servico.SetConfigGeral(false);
    EXPECT_FALSE(servico.GetConfigGeral());
    EXPECT_EQ(Contar(u"select STATUS from ALRT_REGISTRO where ID = %1"_s.arg(registro)), 1);
    servico.SetConfigGeral(true);

    EXPECT_TRUE(servico.GetConfig(21));
    servico.SetConfig(21, false);
    EXPECT_FALSE(servico.GetConfig(21));
    EXPECT_TRUE(servico.GetConfig(22));
    EXPECT_EQ(Valor(u"select SILENCIADO from ALRT_REGISTRO_TOPICO where TIPO = 21"_s).AsString(), u"S"_s);

    EXPECT_TRUE(servico.SomAtivo()); // the column's default
    servico.SetSomAtivo(false);
    EXPECT_FALSE(servico.SomAtivo());
    EXPECT_EQ(Valor(u"select SOM_ATIVO from ALRT_REGISTRO"_s).AsString(), u"N"_s);

    const QList<TAlertConfig> &tipos = servico.LoadCentral();
    ASSERT_EQ(tipos.size(), 53);
    EXPECT_EQ(tipos[25].FCaption, u"Novo Suporte"_s);
    EXPECT_EQ(&servico.LoadCentral(), &tipos);
}

TEST_F(GlobalAlert, TheFirstStartWritesOneRegistrationAnd53TopicsAndTheSecondNothing)
{
    Servico().Inicializa();
    EXPECT_EQ(Contar(u"select count(*) from ALRT_REGISTRO"_s), 1);
    EXPECT_EQ(Contar(u"select count(*) from ALRT_REGISTRO_TOPICO"_s), 53);
    EXPECT_EQ(
        Contar(u"select count(*) from ALRT_REGISTRO_TOPICO where SILENCIADO = 'N' and STATUS = 0"_s), 53);
    EXPECT_EQ(Valor(u"select MAQUINA from ALRT_REGISTRO"_s).AsString(), TOtr_GlobalAlert::Maquina());
    EXPECT_FALSE(TOtr_GlobalAlert::Maquina().isEmpty());
    EXPECT_EQ(Contar(u"select SISTEMA from ALRT_REGISTRO"_s), 2001);
    EXPECT_TRUE(Valor(u"select FK_EMPRESA from ALRT_REGISTRO"_s).IsNull());
    EXPECT_EQ(Valor(u"select SOM_ATIVO from ALRT_REGISTRO"_s).AsString(), u"S"_s);
    const int registro = Servico().RegistroId();

    TOtr_GlobalAlert::Finalizar();
    Servico().Inicializa();
    EXPECT_EQ(Servico().RegistroId(), registro);
    EXPECT_EQ(Contar(u"select count(*) from ALRT_REGISTRO"_s), 1);
    EXPECT_EQ(Contar(u"select count(*) from ALRT_REGISTRO_TOPICO"_s), 53);
}

// A main window starts the alerts a moment after it shows; when the program ends first, that
// start must not raise a new service (its thread would hold the database past the end).
TEST_F(GlobalAlert, AfterTheEndAMainWindowsDeferredStartRaisesNoService)
{
    TAlertasShell::IniciarAlertas(nullptr);
    ASSERT_TRUE(TOtr_GlobalAlert::isEnabled());
    ASSERT_NE(Servico().Thread(), nullptr);

    TOtr_GlobalAlert::Finalizar();
    TAlertasShell::IniciarAlertas(nullptr);
    EXPECT_FALSE(TOtr_GlobalAlert::isEnabled());

    TOtr_GlobalAlert::INICIALIZAR();
    TAlertasShell::IniciarAlertas(nullptr);
    EXPECT_TRUE(TOtr_GlobalAlert::isEnabled());
}

TEST_F(GlobalAlert, ATypeWhoseScreenTheUserMayNotOpenGetsAClosedTopicAndNoSubscription)
{
    TSysCfgUsuarios &usuario = GSysCfg().Usuario(kUsuario);
    usuario.UsuarioTipo = TUsuarioTipo::UsTp_Usuario;
    for (const TAlertTipoInfo &info : AlertTipoInfo())
        if (!info.Classe.isEmpty())
            usuario.PermissaoLista.insert(info.Classe.toUpper(), { TSysPermicao::SysPerc_Sim });
    usuario.PermissaoLista.insert(u"TFCAD_NOVOSUPORTE"_s, { TSysPermicao::SysPerc_Nao });
    Servico().Inicializa();
    EXPECT_EQ(Contar(u"select STATUS from ALRT_REGISTRO_TOPICO where TIPO = 25"_s), 1);
    EXPECT_EQ(Contar(u"select count(*) from ALRT_REGISTRO_TOPICO where STATUS = 1"_s), 1);
    const QStringList eventos = TBaseDadosPadrao::BD()->Event()->Events();
    EXPECT_FALSE(eventos.contains(u"NovoSuporte"_s));
    EXPECT_TRUE(eventos.contains(u"Interacao"_s));
    EXPECT_TRUE(eventos.contains(u"NotifiacaoPendente"_s));
    EXPECT_FALSE(eventos.contains(QString())); // the other product lines' types have no name
    EXPECT_EQ(eventos.size(), 16); // 12 of this program's types and four of other lines
    EXPECT_TRUE(TBaseDadosPadrao::BD()->Event()->Monitoring());

    // Permitted again, the topic opens at the next start.
    usuario.PermissaoLista.insert(u"TFCAD_NOVOSUPORTE"_s, { TSysPermicao::SysPerc_Sim });
    TOtr_GlobalAlert::Finalizar();
    Servico().Inicializa();
    EXPECT_EQ(Contar(u"select STATUS from ALRT_REGISTRO_TOPICO where TIPO = 25"_s), 0);
}

TEST_F(GlobalAlert, TwelvePendingShowTheTenNewestMarkAllAndListTheOtherTwo)
{
    const int registro = Registrar(kUsuario, TOtr_GlobalAlert::Maquina());
    for (int i = 1; i <= 12; ++i)
        Alerta(registro, TAlrTp_Interacao, u"N"_s, i);
    Alerta(registro, TAlrTp_NovaTarefa, u"N"_s, 60 * 24 * 8); // older than a week: marked, not shown
    Servico().Inicializa();
    EXPECT_EQ(Contar(u"select count(*) from ALERTA where EXIBIDO = 'N'"_s), 0);
    EXPECT_EQ(Servico().AlertList().size(), 12);
    EXPECT_EQ(Servico().AlertCount(), 12);
    EXPECT_EQ(Contar(u"select count(*) from ALERTA"_s), 12); // the week-old one is trimmed
}

TEST_F(GlobalAlert, APendingRowBeyondTheTenthOfASilencedTypeIsDroppedDuringTheSameStart)
{
    const int registro = Registrar(kUsuario, TOtr_GlobalAlert::Maquina());
    Executar(u"update ALRT_REGISTRO_TOPICO set SILENCIADO = 'S' where TIPO = 21"_s);
    for (int i = 1; i <= 10; ++i)
        Alerta(registro, TAlrTp_NovaTarefa, u"N"_s, i);
    Alerta(registro, TAlrTp_Interacao, u"N"_s, 11); // marked by the start, then met in the history
    Servico().Inicializa();
    EXPECT_TRUE(Servico().Iniciado());
    EXPECT_EQ(Servico().AlertList().size(), 10);
    EXPECT_EQ(Contar(u"select count(*) from ALERTA where TIPO = 21"_s), 0);
}

TEST_F(GlobalAlert, ThirtyShownListFifteenCountThirtyAndTheOthersAreDeleted)
{
    const int registro = Registrar(kUsuario, TOtr_GlobalAlert::Maquina());
    for (int i = 1; i <= 30; ++i)
        Alerta(registro, TAlrTp_Interacao, u"S"_s, i);
    QLabel numero;
    QWidget fundo;
    Servico().SetDisplay(&numero, &fundo);
    Servico().Inicializa();
    EXPECT_EQ(Servico().AlertList().size(), 15);
    EXPECT_EQ(Servico().AlertCount(), 30);
    EXPECT_EQ(numero.text(), u"30"_s);
    EXPECT_FALSE(numero.isHidden());
    EXPECT_EQ(numero.width(), 11);
    EXPECT_EQ(Contar(u"select count(*) from ALERTA"_s), 15);
    // The newest fifteen stay.
    EXPECT_EQ(Contar(u"select count(*) from ALERTA where ASSUNTO in ('Assunto 1', 'Assunto 15')"_s), 2);
    EXPECT_EQ(Contar(u"select count(*) from ALERTA where ASSUNTO = 'Assunto 16'"_s), 0);
}

TEST_F(GlobalAlert, RowsOfTheLayoutNoticeOfUnknownTypesAndOfOtherLinesAreDeletedUnseen)
{
    const int registro = Registrar(kUsuario, TOtr_GlobalAlert::Maquina());
    Alerta(registro, TAlrTp_NovoLayout, u"N"_s, 1);
    Alerta(registro, 53, u"N"_s, 2);
    Alerta(registro, 60, u"N"_s, 3);
    Alerta(registro, TAlrTp_NovoAgendamento, u"N"_s, 4);
    Alerta(registro, TAlrTp_FaturaIsenta19, u"N"_s, 5);
    Alerta(registro, TAlrTp_Agenda, u"N"_s, 6);
    Servico().Inicializa();
    EXPECT_EQ(Servico().AlertList().size(), 1);
    EXPECT_EQ(Servico().AlertList().first().FTipo, TAlrTp_Agenda);
    EXPECT_EQ(Contar(u"select count(*) from ALERTA"_s), 1);
}

TEST_F(GlobalAlert, SilencedTypesAndSwitchedOffAlertsAreDroppedAtStart)
{
    const int registro = Registrar(kUsuario, TOtr_GlobalAlert::Maquina());
    Executar(u"update ALRT_REGISTRO_TOPICO set SILENCIADO = 'S' where TIPO = 21"_s);
    Alerta(registro, TAlrTp_Interacao, u"N"_s, 1);
    Alerta(registro, TAlrTp_NovaTarefa, u"N"_s, 2);
    Servico().Inicializa();
    ASSERT_EQ(Servico().AlertList().size(), 1);
    EXPECT_EQ(Servico().AlertList().first().FTipo, TAlrTp_NovaTarefa);

    Executar(u"update ALRT_REGISTRO set STATUS = 1"_s);
    Servico().ShowAlert(999, TAlrTp_NovaTarefa, u"A"_s, u"M"_s, QString(), 0, 0, true);
    EXPECT_FALSE(Servico().AlertList().contains(999));
}

TEST_F(GlobalAlert, WithoutTheDashboardOrAModularBarNothingIsListedAndNothingTrimmed)
{
    CoresSistema().Tipo = TSysTheme::TSysTheme_Padrao;
    const int registro = Registrar(kUsuario, TOtr_GlobalAlert::Maquina());
    Alerta(registro, TAlrTp_Interacao, u"N"_s, 1);
    Alerta(registro, TAlrTp_Interacao, u"S"_s, 2);
    Servico().Inicializa();
    EXPECT_FALSE(Servico().BarraModular());
    EXPECT_TRUE(Servico().AlertList().isEmpty());
    EXPECT_EQ(Contar(u"select count(*) from ALERTA where EXIBIDO = 'N'"_s), 0);
    EXPECT_EQ(Contar(u"select count(*) from ALERTA"_s), 2);
    EXPECT_TRUE(TBaseDadosPadrao::BD()->Event()->Monitoring());
}

TEST_F(GlobalAlert, TheBellHidesAtZeroAndWidensWithTheDigits)
{
    const int registro = Registrar(kUsuario, TOtr_GlobalAlert::Maquina());
    QLabel numero;
    QWidget fundo;
    numero.show();
    fundo.show();
    Servico().SetDisplay(&numero, &fundo);
    Servico().Inicializa();
    EXPECT_TRUE(numero.isHidden());
    EXPECT_TRUE(fundo.isHidden());
    const struct {
        int Quantos;
        const char *Texto;
        int Largura;
    } casos[] = { { 1, "1", 10 }, { 9, "10", 11 }, { 90, "100", 13 } };
    int id = 0;
    for (const auto &caso : casos) {
        for (int i = 0; i < caso.Quantos; ++i)
            Servico().ShowAlert(++id, TAlrTp_NovaTarefa, u"A"_s, u"M"_s, QString(), 0, 0, false);
        EXPECT_EQ(numero.text(), QString::fromLatin1(caso.Texto));
        EXPECT_EQ(numero.width(), caso.Largura);
        EXPECT_EQ(fundo.width(), caso.Largura);
        EXPECT_FALSE(fundo.isHidden());
    }
    Alerta(registro, TAlrTp_NovaTarefa, u"S"_s, 1); // listed above as alert 1
    Servico().ClearAll();
    EXPECT_EQ(Servico().AlertCount(), 0);
    EXPECT_TRUE(Servico().AlertList().isEmpty());
    EXPECT_TRUE(numero.isHidden());
    EXPECT_EQ(Contar(u"select count(*) from ALERTA"_s), 0);
}

} // namespace
