// The support desk as a technician uses it, offscreen on an embedded database: the list
// empty until "Atualizar Info.", "Atender [F6]" lit by the probe and taking the first waiting
// ticket into a window of its own (claimed first: a ticket another technician took gets no
// window, the user is told who took it and offered the next), "Editar [F3]" refusals, the
// variants without "Atender [F6]", and the countdown notice that cannot be closed early.

#include "MesaSuporteTeste.h"

#include "core/TTipoComum.h"
#include "data/dataset/TField.h"
#include "widgets/TPNControles.h"
#include "support/desk/TfCad_NovoSuporte.h"
#include "support/desk/TfOtr_MensagemSuporte.h"
#include "support/tickets/TCad_NovoSuporte.h"
#include "support/tickets/TCns_NovoSuporteUnico.h"
#include "ui_vcl/toolkit/TPN_Interface.h"

using namespace Qt::StringLiterals;
using namespace TelaTeste;

namespace {

class MesaSuporte : public TMesaSuporteTeste {
protected:
    template <class TMesa = TfCad_NovoSuporte> std::unique_ptr<TMesa> AbrirMesa()
    {
        auto mesa = std::make_unique<TMesa>();
        mesa->resize(1000, 600);
        mesa->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(mesa.get()));
        return mesa;
    }
    int Status(int pID)
    {
        return Valor(u"select STATUS from NEW_SUPORTE where ID = %1"_s.arg(pID)).AsInteger();
    }
};

TEST_F(MesaSuporte, TheListStaysEmptyUntilRefreshedAndShowsTheUsersOwnTickets)
{
    Gravado(0, kAna);
    Gravado(2, kAna);
    auto mesa = AbrirMesa();
    EXPECT_EQ(mesa->Lbl_Grau->text(), u"Grau 3"_s);
    EXPECT_EQ(mesa->Lbl_Departamento->text(), u"SUPORTE"_s);
    EXPECT_EQ(Linhas(mesa->DBGrd_Suporte), 0);
    Clicar(mesa->Btn_AtualizarInfo);
    EXPECT_EQ(Linhas(mesa->DBGrd_Suporte), 2);
    EXPECT_TRUE(Dialogos.isEmpty()) << Dialogos.join(u'\n').toStdString();
}

TEST_F(MesaSuporte, AUserWithoutGradeSeesItSaid)
{
    GSysCfgNorvia().Usuario().Grau = static_cast<TSuporteDeptoGrau>(kNenhum);
    auto mesa = AbrirMesa();
    EXPECT_EQ(mesa->Lbl_Grau->text(), u"Sem grau definido!"_s);
}

TEST_F(MesaSuporte, WithNothingWaitingF6SaysSoAndTheButtonIsNotLit)
{
    auto mesa = AbrirMesa();
    Clicar(mesa->Btn_AtualizarInfo);
    EXPECT_FALSE(mesa->Btn_Atender->property("EmEspera").toBool());
    QTest::keyClick(mesa.get(), Qt::Key_F6);
    EXPECT_TRUE(Mostrou(u"Não há suporte em aberto"_s)) << Dialogos.join(u'\n').toStdString();
    EXPECT_TRUE(Janelas().isEmpty());

    Esperando();
    Clicar(mesa->Btn_AtualizarInfo);
    EXPECT_TRUE(mesa->Btn_Atender->property("EmEspera").toBool());
    EXPECT_EQ(
        mesa->Btn_Atender->palette().color(QPalette::Button), ColorToQColor(CoresSistema().CorBotaoOutros));
}

TEST_F(MesaSuporte, F6TakesTheFirstWaitingTicketIntoItsOwnWindow)
{
    const int primeiro = Esperando(60);
    const int segundo = Esperando(10);
    auto mesa = AbrirMesa();
    QTest::keyClick(mesa.get(), Qt::Key_F6);
    TfCad_NovoSuporteMultiplo *janela = Janela(u"Atend.: "_s + Protocolo(primeiro));
    ASSERT_TRUE(janela) << Dialogos.join(u'\n').toStdString();
    EXPECT_TRUE(janela->EmAtendimento());
    EXPECT_EQ(Status(primeiro), 0);
    EXPECT_EQ(Status(segundo), 1);
    EXPECT_EQ(
        Valor(u"select count(*) from NEW_SUPORTE_ATENDIMENTO where FK_NEW_SUPORTE = %1 and FK_TECNICO = 101 "
              "and DATA_FINAL is null"_s.arg(primeiro))
            .AsInteger(),
        1);
    EXPECT_EQ(Janelas().size(), 1);
}

// Another technician claims the first ticket between the desk's list and its claim: the user
// is told who took it and offered the next; yes attends the second, no opens nothing, and
// nothing is ever opened for the first.
TEST_F(MesaSuporte, ATicketTakenByAnotherTechnicianIsSaidWithWhoTookItAndTheNextOffered)
{
    for (const bool proximo : { true, false }) {
        SCOPED_TRACE(proximo ? "the next one accepted" : "the next one declined");
        const int primeiro = Esperando(60);
        const int segundo = Esperando(10);
        auto mesa = AbrirMesa();
        bool outroTecnico = false;
        mesa->ConsultaListaEspera()->SetRelogio([this, &outroTecnico, primeiro] {
            if (!outroTecnico) {
                outroTecnico = true;
                Executar(
                    u"update NEW_SUPORTE set STATUS = 0, FK_TECNICO = 102 where ID = %1 and STATUS = 1"_s.arg(
                        primeiro));
            }
            return QDateTime::currentDateTimeUtc();
        });
        FSim = proximo;
        Dialogos.clear();
        Clicar(mesa->Btn_Atender);
        EXPECT_TRUE(outroTecnico);
        EXPECT_TRUE(Mostrou(u"O suporte %1 já foi assumido por BRUNO."_s.arg(Protocolo(primeiro))))
            << Dialogos.join(u'\n').toStdString();
        EXPECT_TRUE(Mostrou(u"Deseja atender o próximo suporte em espera?"_s));
        EXPECT_FALSE(Janela(u"Atend.: "_s + Protocolo(primeiro)));
        TfCad_NovoSuporteMultiplo *janela = Janela(u"Atend.: "_s + Protocolo(segundo));
        EXPECT_EQ(janela != nullptr, proximo) << Dialogos.join(u'\n').toStdString();
        EXPECT_EQ(Status(segundo), proximo ? 0 : 1);
        EXPECT_EQ(
            Valor(u"select FK_TECNICO from NEW_SUPORTE where ID = %1"_s.arg(primeiro)).AsInteger(), 102);
        EXPECT_EQ(
            Valor(u"select count(*) from NEW_SUPORTE_ATENDIMENTO where FK_NEW_SUPORTE = %1"_s.arg(primeiro))
                .AsInteger(),
            0);
        FecharJanelas();
        Executar(u"update NEW_SUPORTE set STATUS = 3 where ID in (%1, %2)"_s.arg(primeiro).arg(segundo));
    }
}

TEST_F(MesaSuporte, ADoubleClickedTicketOpensReadOnlyInItsWindowAMomentLater)
{
    const int id = Gravado(2, kAna);
    auto mesa = AbrirMesa();
    Clicar(mesa->Btn_AtualizarInfo);
    ASSERT_EQ(Linhas(mesa->DBGrd_Suporte), 1);
    DuploCliqueVisivel(mesa->DBGrd_Suporte, 0);
    EXPECT_TRUE(Janelas().isEmpty()) << "the window is asked for once the double click is over";
    ASSERT_TRUE(QTest::qWaitFor([&] { return Janela(u"Atend.: "_s + Protocolo(id)) != nullptr; }, 5000));
    TfCad_NovoSuporteMultiplo *janela = Janela(u"Atend.: "_s + Protocolo(id));
    EXPECT_TRUE(QTest::qWaitFor([&] { return janela->Cadastro()->Campo(u"ID"_s)->AsInteger() == id; }, 2000));
    EXPECT_FALSE(janela->EmAtendimento());
    EXPECT_TRUE(janela->Btn_Editar->isEnabled());
    EXPECT_FALSE(janela->Btn_Finalizar->isEnabled());
}

TEST_F(MesaSuporte, EditingIsRefusedForAFinishedTicketAndForAnotherTechniciansOne)
{
    const struct {
        int Status;
        int Tecnico;
        const char *Mensagem;
    } casos[] = {
        { 3, 101, "Somente suportes com Status \"Aguardando\" podem ser Editados!" },
        { 2, 102, "Somente Suporte do próprio usuário pode ser editado!" },
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.Mensagem);
        Executar(u"delete from NEW_SUPORTE"_s);
        const int id = Gravado(caso.Status, kAna);
        Executar(u"update NEW_SUPORTE set FK_TECNICO = %1, DATA_FINAL = current_timestamp where ID = %2"_s
                     .arg(caso.Tecnico)
                     .arg(id));
        auto mesa = AbrirMesa();
        if (caso.Tecnico != 101)
            Executar(u"update NEW_SUPORTE set CACHE_TECNICOS = '|101|' where ID = %1"_s.arg(id));
        Clicar(mesa->Btn_AtualizarInfo);
        ASSERT_EQ(Linhas(mesa->DBGrd_Suporte), 1);
        ClicarLinha(mesa->DBGrd_Suporte, 0);
        Dialogos.clear();
        QTest::keyClick(mesa.get(), Qt::Key_F3);
        EXPECT_TRUE(Mostrou(QString::fromUtf8(caso.Mensagem))) << Dialogos.join(u'\n').toStdString();
        EXPECT_TRUE(Janelas().isEmpty());
    }
}

TEST_F(MesaSuporte, TheOtherDesksHaveNoAtenderAndF6DoesNothing)
{
    Esperando();
    const auto conferir = [this](TfCad_NovoSuporte &pMesa, const char *pCaption) {
        SCOPED_TRACE(pCaption);
        EXPECT_EQ(pMesa.Caption(), QString::fromUtf8(pCaption));
        EXPECT_FALSE(pMesa.Btn_Atender->isVisible());
        QTest::keyClick(&pMesa, Qt::Key_F6);
        EXPECT_TRUE(Janelas().isEmpty());
        EXPECT_TRUE(Dialogos.isEmpty()) << Dialogos.join(u'\n').toStdString();
    };
    conferir(*AbrirMesa<TFCad_NovoSuporteExterno>(), "Suporte Externo");
    conferir(*AbrirMesa<TFCad_NovoSuporteInterno>(), "Suporte Interno");
    conferir(*AbrirMesa<TFCad_NovoTarefaInterna>(), "Tarefas Internas");
}

TEST_F(MesaSuporte, TheCountdownNoticeRefusesEscapeAndCloseUntilItsSecondsRunOut)
{
    TfOtr_MensagemSuporte aviso(nullptr, { u"Grupo pede cuidado"_s, u"Cliente exigente"_s }, 2);
    EXPECT_EQ(aviso.Mmo_Mensagem->toPlainText(), u"Grupo pede cuidado\n\nCliente exigente\n\n"_s);
    EXPECT_FALSE(aviso.Btn_OK->isEnabled());
    EXPECT_EQ(aviso.Btn_OK->text(), u"Aguarde 2..."_s);
    bool tentou = false;
    FModais.Adicionar([&tentou](QWidget &pJanela) {
        QTest::keyClick(&pJanela, Qt::Key_Escape);
        pJanela.close();
        tentou = true;
    });
    QTimer::singleShot(0, [&] {
        ASSERT_TRUE(QTest::qWaitFor([&] { return tentou; }));
        EXPECT_TRUE(aviso.isVisible()) << "neither Escape nor the close ended it";
        EXPECT_TRUE(QTest::qWaitFor([&] { return aviso.Btn_OK->isEnabled(); }, 5000));
        EXPECT_EQ(aviso.Btn_OK->text(), u"Fechar"_s);
        QTest::mouseClick(aviso.Btn_OK, Qt::LeftButton);
    });
    EXPECT_EQ(aviso.ShowModal(), mrOk);
}

} // namespace
