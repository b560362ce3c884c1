#include "ClienteSuportePaginasTeste.h"
#include "customers/CertificadoCasaTeste.h"

#include "core/TInstallSettings.h"
#include "core/TPN_Sistema.h"
#include "customers/TfOtr_ClienteAssinaturaAC.h"
#include "support/TRespostasModais.h"
#include "ui_vcl/dialogs/TDialogoArquivo.h"

#include <QFile>
#include <QUrl>

using TestPaginasCliente::TBasePaginasCliente;
using namespace Qt::StringLiterals;

namespace {

bool Contem(const QStringList &pTextos, const QString &pTexto)
{
    return pTextos.join(u'|').contains(pTexto);
}

// ---- opening hours ------------------------------------------------------------------------------

class HorarioFuncionamento : public TBasePaginasCliente {
protected:
    TClienteSuporteFuncionamento &Pagina() const { return *FJanela->Funcionamento; }

    QList<QWidget *> Controles() const
    {
        TClienteSuporteFuncionamento &p = Pagina();
        QList<QWidget *> controles { p.DBChkBox_UtilizaHoraFunc, p.DBCmbBox_FusoHorario,
            p.DBChkBox_UtilizaHoraVerao, p.DBEdt_HoraInicial, p.DBEdt_HoraFinal };
        for (TPNCheckBox *dia : p.DBChkBox_Dias)
            controles << dia;
        return controles;
    }

    void EsperarNavegacao()
    {
        for (QWidget *controle : Controles())
            EXPECT_FALSE(controle->isEnabled()) << controle->objectName().toStdString();
        EXPECT_TRUE(Pagina().Btn_Editar_HorarioFuncionamento->isEnabled());
        EXPECT_FALSE(Pagina().Btn_Salvar_HorarioFuncionamento->isEnabled());
        EXPECT_FALSE(Pagina().Btn_Cancelar_HorarioFuncionamento->isEnabled());
    }
};

TEST_F(HorarioFuncionamento, TheFirstSaveOfACustomerWithoutHoursInsertsItsRow)
{
    Abrir(40);
    EsperarNavegacao();
    Clicar(Pagina().Btn_Editar_HorarioFuncionamento);
    for (QWidget *controle : Controles())
        EXPECT_TRUE(controle->isEnabled()) << controle->objectName().toStdString();
    EXPECT_TRUE(FJanela->FCadastro->EmEdicao());
    EXPECT_EQ(FJanela->FCad_Funcionamento->DtSet()->State(), dsInsert);
    Clicar(Pagina().DBChkBox_UtilizaHoraFunc);
    Clicar(Pagina().DBChkBox_Dias[1]);
    Clicar(Pagina().DBChkBox_Dias[5]);
    Digitar(Pagina().DBEdt_HoraInicial, u"0800"_s);
    Digitar(Pagina().DBEdt_HoraFinal, u"1800"_s);
    Pagina().DBCmbBox_FusoHorario->setFocus();
    QTest::keyClick(Pagina().DBCmbBox_FusoHorario, Qt::Key_Home);
    QTest::keyClick(Pagina().DBCmbBox_FusoHorario, Qt::Key_Down);
    EXPECT_EQ(Pagina().DBCmbBox_FusoHorario->currentText(), u"UTC-4 (Hora da Amazônia)"_s);
    Clicar(Pagina().Btn_Salvar_HorarioFuncionamento);
    EXPECT_TRUE(Perguntas.isEmpty()) << Perguntas.join(u'|').toStdString();
    EXPECT_EQ(
        Texto("select UTILIZA_HORA_FUNC || CHK_DOMINGO || CHK_SEGUNDA || CHK_SEXTA || UTILIZA_HORA_VERAO || "
              "'/' || HORA_INICIAL || '/' || HORA_FINAL || '/' || FUSO_HORARIO from CADASTRO_FUNCIONAMENTO "
              "where FK_CADASTRO = 40"),
        u"SNSSS/08:00/18:00/1"_s);
    EXPECT_FALSE(FJanela->FCadastro->EmEdicao());
    EsperarNavegacao();
}

TEST_F(HorarioFuncionamento, AMissingPeriodKeepsTheEditAndCancelDiscardsTheNewRow)
{
    Abrir(40);
    Clicar(Pagina().Btn_Editar_HorarioFuncionamento);
    Clicar(Pagina().DBChkBox_UtilizaHoraFunc);
    Clicar(Pagina().Btn_Salvar_HorarioFuncionamento);
    EXPECT_TRUE(Contem(Perguntas, u"Preencha o Período de Funcionamento!"_s))
        << Perguntas.join(u'|').toStdString();
    EXPECT_TRUE(FJanela->FCadastro->EmEdicao());
    EXPECT_TRUE(Pagina().Btn_Salvar_HorarioFuncionamento->isEnabled());
    EXPECT_TRUE(Pagina().DBChkBox_UtilizaHoraFunc->isChecked());
    Clicar(Pagina().Btn_Cancelar_HorarioFuncionamento);
    EXPECT_FALSE(FJanela->FCadastro->EmEdicao());
    EXPECT_TRUE(FJanela->FCad_Funcionamento->DtSet()->IsEmpty());
    EXPECT_FALSE(Pagina().DBChkBox_UtilizaHoraFunc->isChecked());
    EXPECT_EQ(Valor(u"select count(*) from CADASTRO_FUNCIONAMENTO"_s).AsInteger(), 0);
    EsperarNavegacao();
}

// Both pages edit the same customer: a save on one page ends the edit, and the other page's
// Salvar and Cancelar, still offered, then do nothing.
TEST_F(HorarioFuncionamento, SaveAndCancelDoNothingOnEitherPageOnceTheCustomerLeftEdit)
{
    Abrir(41);
    TClienteSuporteObservacao &notas = *FJanela->Observacao;
    Clicar(Pagina().Btn_Editar_HorarioFuncionamento);
    Clicar(Pagina().DBChkBox_Dias[0]);
    Clicar(notas.Btn_ObsSupEditar);
    Digitar(notas.DBMemo_ObservacaoSuporte, u"Atende de manha"_s);
    Clicar(notas.Btn_ObsSupGravar);
    ASSERT_FALSE(FJanela->FCadastro->EmEdicao());
    EXPECT_EQ(Texto("select CHK_DOMINGO from CADASTRO_FUNCIONAMENTO where FK_CADASTRO = 41"), u"S"_s)
        << "the hours went with the customer";
    Executar({ "update CADASTRO_FUNCIONAMENTO set CHK_DOMINGO = 'N' where FK_CADASTRO = 41" });
    Clicar(Pagina().Btn_Cancelar_HorarioFuncionamento);
    Clicar(Pagina().Btn_Salvar_HorarioFuncionamento);
    EXPECT_TRUE(Pagina().Btn_Salvar_HorarioFuncionamento->isEnabled()) << "the page's state did not change";
    EXPECT_TRUE(Pagina().DBChkBox_Dias[0]->isChecked());
    EXPECT_EQ(Texto("select CHK_DOMINGO from CADASTRO_FUNCIONAMENTO where FK_CADASTRO = 41"), u"N"_s)
        << "nothing was written again";

    // The other way round: the notes page is left editing when the hours page, still showing
    // its editing state, saves.
    FJanela->CarregaCliente(41);
    EsperarControles();
    Clicar(notas.Btn_ObsSupEditar);
    Digitar(notas.DBMemo_ObservacaoSuporte, u" e a tarde"_s);
    Clicar(Pagina().Btn_Salvar_HorarioFuncionamento);
    ASSERT_FALSE(FJanela->FCadastro->EmEdicao());
    Executar({ "update CADASTRO set CLIENTE_OBSERVACAO = 'Outra estação' where ID = 41" });
    Clicar(notas.Btn_ObsSupCancelar);
    Clicar(notas.Btn_ObsSupGravar);
    EXPECT_TRUE(notas.Btn_ObsSupGravar->isEnabled());
    EXPECT_TRUE(notas.DBMemo_ObservacaoSuporte->toPlainText().endsWith(u" e a tarde"_s))
        << "a Cancelar outside edit reloads nothing";
    EXPECT_EQ(Texto("select CLIENTE_OBSERVACAO from CADASTRO where ID = 41"), u"Outra estação"_s);
    EXPECT_TRUE(Perguntas.isEmpty()) << Perguntas.join(u'|').toStdString();
}

// ---- support notes ------------------------------------------------------------------------------

class ObservacaoSuporte : public TBasePaginasCliente {
protected:
    TClienteSuporteObservacao &Pagina() const { return *FJanela->Observacao; }

    void EsperarNavegacao()
    {
        EXPECT_TRUE(Pagina().Btn_ObsSupEditar->isEnabled());
        EXPECT_FALSE(Pagina().Btn_ObsSupGravar->isEnabled());
        EXPECT_FALSE(Pagina().Btn_ObsSupCancelar->isEnabled());
        EXPECT_TRUE(Pagina().DBMemo_ObservacaoSuporte->isReadOnly());
        EXPECT_FALSE(Pagina().DBMemo_ObservacaoGrupo->isEnabled());
    }
};

TEST_F(ObservacaoSuporte, CustomerAndGroupNotesAreSavedTogetherOrNotAtAll)
{
    Abrir(41);
    EsperarNavegacao();
    EXPECT_EQ(Pagina().DBMemo_ObservacaoGrupo->toPlainText(), u"Grupo antigo"_s);
    Clicar(Pagina().Btn_ObsSupEditar);
    EXPECT_FALSE(Pagina().DBMemo_ObservacaoSuporte->isReadOnly());
    EXPECT_TRUE(Pagina().DBMemo_ObservacaoGrupo->isEnabled());
    Digitar(Pagina().DBMemo_ObservacaoSuporte, u"Gerente: Maria"_s);
    Digitar(Pagina().DBMemo_ObservacaoGrupo, u" e novo"_s);
    // Another workstation changes the customer's notes meanwhile: the customer's write fails,
    // and the group's with it.
    Executar({ "update CADASTRO set CLIENTE_OBSERVACAO = 'Outra estação' where ID = 41" });
    Clicar(Pagina().Btn_ObsSupGravar);
    EXPECT_FALSE(Perguntas.isEmpty());
    EXPECT_EQ(Texto("select GRUPO_OBSERVACAO from CADASTRO_GRUPO where ID = 10"), u"Grupo antigo"_s);
    EXPECT_EQ(Texto("select CLIENTE_OBSERVACAO from CADASTRO where ID = 41"), u"Outra estação"_s);
    EXPECT_TRUE(Pagina().Btn_ObsSupGravar->isEnabled()) << "still editing";
    EXPECT_TRUE(FJanela->FCadastro->EmEdicao());
    EXPECT_TRUE(FJanela->FCad_EmpresasGrupo->EmEdicao());
    EXPECT_EQ(Pagina().DBMemo_ObservacaoSuporte->toPlainText(), u"Gerente: Maria"_s);
    EXPECT_TRUE(Pagina().DBMemo_ObservacaoGrupo->toPlainText().endsWith(u" e novo"_s));

    Clicar(Pagina().Btn_ObsSupCancelar);
    EsperarNavegacao();
    EXPECT_EQ(Pagina().DBMemo_ObservacaoSuporte->toPlainText(), u"Outra estação"_s) << "reloaded";
    EXPECT_EQ(Pagina().DBMemo_ObservacaoGrupo->toPlainText(), u"Grupo antigo"_s);

    Clicar(Pagina().Btn_ObsSupEditar);
    Digitar(Pagina().DBMemo_ObservacaoSuporte, u" - Gerente: Maria"_s);
    Digitar(Pagina().DBMemo_ObservacaoGrupo, u" e novo"_s);
    Clicar(Pagina().Btn_ObsSupGravar);
    EsperarNavegacao();
    EXPECT_EQ(
        Texto("select CLIENTE_OBSERVACAO from CADASTRO where ID = 41"), u"Outra estação - Gerente: Maria"_s);
    EXPECT_TRUE(Texto("select GRUPO_OBSERVACAO from CADASTRO_GRUPO where ID = 10").endsWith(u" e novo"_s));
    EXPECT_FALSE(FJanela->FCadastro->EmEdicao());
    EXPECT_FALSE(FJanela->FCad_EmpresasGrupo->EmEdicao());
}

TEST_F(ObservacaoSuporte, ACustomerWithoutGroupSavesAndReloadsOnlyItself)
{
    Abrir(40);
    EXPECT_EQ(Pagina().DBMemo_ObservacaoGrupo->toPlainText(), QString());
    Clicar(Pagina().Btn_ObsSupEditar);
    EXPECT_FALSE(Pagina().DBMemo_ObservacaoGrupo->isEnabled()) << "no group to write into";
    Digitar(Pagina().DBMemo_ObservacaoSuporte, u" e tarde"_s);
    Executar({ "update CADASTRO set CLIENTE_OBSERVACAO = 'Outra estação' where ID = 40" });
    Clicar(Pagina().Btn_ObsSupCancelar);
    EXPECT_EQ(Pagina().DBMemo_ObservacaoSuporte->toPlainText(), u"Outra estação"_s) << "reloaded";
    FJanela->CarregaCliente(40);
    EsperarControles();
    Clicar(Pagina().Btn_ObsSupEditar);
    Digitar(Pagina().DBMemo_ObservacaoSuporte, u"!"_s);
    Clicar(Pagina().Btn_ObsSupGravar);
    EsperarNavegacao();
    EXPECT_EQ(Texto("select CLIENTE_OBSERVACAO from CADASTRO where ID = 40"), u"Outra estação!"_s);
    EXPECT_EQ(Texto("select GRUPO_OBSERVACAO from CADASTRO_GRUPO where ID = 10"), u"Grupo antigo"_s);
}

TEST_F(ObservacaoSuporte, WithoutThePermissionTheNotesStayReadOnly)
{
    Permitir("FuncSetObsClienteSuporte", false);
    Abrir(41);
    Clicar(Pagina().Btn_ObsSupEditar);
    EXPECT_FALSE(FJanela->FCadastro->EmEdicao());
    EsperarNavegacao();
}

// The group is open for editing on another screen: the customer's edit ends too, so the page
// does not hold the customer in edit behind its browse buttons.
TEST_F(ObservacaoSuporte, AGroupEditedOnAnotherScreenEndsTheCustomersEdit)
{
    Abrir(41);
    auto outraTela = Criar<TCad_EmpresasGrupo>();
    outraTela->LoadFromDB({ Variant(10) });
    outraTela->Editar();
    Clicar(Pagina().Btn_ObsSupEditar);
    EXPECT_TRUE(Contem(Perguntas, u"Registro em edição em outra tela"_s))
        << Perguntas.join(u'|').toStdString();
    EXPECT_FALSE(FJanela->FCadastro->EmEdicao());
    EsperarNavegacao();
    outraTela->Cancelar();
    Clicar(Pagina().Btn_ObsSupEditar);
    EXPECT_TRUE(FJanela->FCad_EmpresasGrupo->EmEdicao());
    EXPECT_TRUE(Pagina().Btn_ObsSupGravar->isEnabled());
}

// ---- SAT devices --------------------------------------------------------------------------------

class ClienteSAT : public TBasePaginasCliente {
protected:
    TClienteSuporteSAT &Pagina() const { return *FJanela->SAT; }

    void EsperarEdicao(bool pEditando)
    {
        const TClienteSuporteSAT &p = Pagina();
        for (QWidget *botao :
            std::initializer_list<QWidget *> { p.BtnSAT_Novo, p.BtnSAT_Editar, p.BtnSAT_Excluir })
            EXPECT_EQ(botao->isEnabled(), !pEditando) << botao->objectName().toStdString();
        for (QWidget *controle : std::initializer_list<QWidget *> { p.BtnSAT_Gravar, p.BtnSAT_Cancelar,
                 p.DBCmbBox_SATModelo, p.DBEdt_SATNumeroSerie, p.DBEdt_SATCodigoAtivacao })
            EXPECT_EQ(controle->isEnabled(), pEditando) << controle->objectName().toStdString();
        EXPECT_TRUE(p.BtnSat_GerarAssinatura->isEnabled());
    }
};

TEST_F(ClienteSAT, WithoutTheSatPermissionOnlyTheSignatureButtonIsOfferedAndItRefusesWithoutItsOwn)
{
    Permitir("FuncSatCliente", false);
    Permitir("FuncGeraAssinaturaAC", false);
    Abrir(40);
    const TClienteSuporteSAT &p = Pagina();
    for (QWidget *botao : std::initializer_list<QWidget *> {
             p.BtnSAT_Novo, p.BtnSAT_Editar, p.BtnSAT_Excluir, p.BtnSAT_Gravar, p.BtnSAT_Cancelar })
        EXPECT_FALSE(botao->isEnabled()) << botao->objectName().toStdString();
    TestSupport::TRespostasModais dialogos;
    Clicar(p.BtnSat_GerarAssinatura);
    EXPECT_TRUE(Contem(Perguntas, u"Você não tem permissão para gerar a assinatura!"_s))
        << Perguntas.join(u'|').toStdString();
    EXPECT_EQ(dialogos.Inesperados, 0) << "no signature dialog";
}

TEST_F(ClienteSAT, ANewDeviceIsSavedInUpperCaseAndOneIsDeletedOnlyAfterYes)
{
    Abrir(40);
    EsperarEdicao(false);
    Clicar(Pagina().BtnSAT_Novo);
    EsperarEdicao(true);
    EXPECT_TRUE(Pagina().DBCmbBox_SATModelo->hasFocus());
    QTest::keyClick(Pagina().DBCmbBox_SATModelo, Qt::Key_Down);
    const QString modelo = Pagina().DBCmbBox_SATModelo->currentText();
    Digitar(Pagina().DBEdt_SATNumeroSerie, u"sw123"_s);
    Digitar(Pagina().DBEdt_SATCodigoAtivacao, u"codigo9"_s);
    Clicar(Pagina().BtnSAT_Gravar);
    EXPECT_TRUE(Perguntas.isEmpty()) << Perguntas.join(u'|').toStdString();
    EsperarEdicao(false);
    EXPECT_EQ(
        Texto("select MODELO || '/' || NUMERO_SERIE || '/' || CODIGO_ATIVACAO from CADASTRO_CLIENTE_SAT "
              "where ID > 10 and FK_CADASTRO = 40"),
        u"%1/SW123/CODIGO9"_s.arg(TCad_CadastroClienteSAT::TextosModelo().indexOf(modelo)));

    ASSERT_TRUE(FJanela->FCad_ClienteSAT->DtSet()->Locate(u"ID"_s, { Variant(1) }));
    Respostas << false;
    Clicar(Pagina().BtnSAT_Excluir);
    EXPECT_EQ(Valor(u"select count(*) from CADASTRO_CLIENTE_SAT"_s).AsInteger(), 2);
    Respostas << true;
    Clicar(Pagina().BtnSAT_Excluir);
    EXPECT_EQ(Perguntas.count(u"Deseja realmente excluir esse registro?"_s), 2);
    EXPECT_EQ(Valor(u"select count(*) from CADASTRO_CLIENTE_SAT where ID = 1"_s).AsInteger(), 0);
    EXPECT_EQ(Valor(u"select count(*) from CADASTRO_CLIENTE_SAT"_s).AsInteger(), 1);
    EsperarEdicao(false);
}

// Two workstations on one device: the second save is refused, nothing is overwritten, and
// the panel keeps editing the pending row until it is cancelled.
TEST_F(ClienteSAT, AFailedSaveKeepsThePanelEditingItsPendingRow)
{
    Abrir(40);
    Clicar(Pagina().BtnSAT_Editar);
    Digitar(Pagina().DBEdt_SATNumeroSerie, u"X"_s);
    Executar({ "update CADASTRO_CLIENTE_SAT set NUMERO_SERIE = 'OUTRA ESTACAO' where ID = 1" });
    Clicar(Pagina().BtnSAT_Gravar);
    EXPECT_FALSE(Perguntas.isEmpty());
    EXPECT_EQ(Texto("select NUMERO_SERIE from CADASTRO_CLIENTE_SAT where ID = 1"), u"OUTRA ESTACAO"_s);
    EsperarEdicao(true);
    EXPECT_TRUE(FJanela->FCad_ClienteSAT->EmEdicao());
    EXPECT_EQ(FJanela->FCad_ClienteSAT->Campo(u"NUMERO_SERIE"_s)->AsString(), u"900004019X"_s);
    Perguntas.clear();
    Respostas << false;
    Clicar(Pagina().BtnSAT_Cancelar);
    EsperarEdicao(true);
    Respostas << true;
    Clicar(Pagina().BtnSAT_Cancelar);
    EXPECT_EQ(Perguntas.count(u"Deseja realmente cancelar a Inclusão/Edição desse registro ?"_s), 2);
    EsperarEdicao(false);
    EXPECT_FALSE(FJanela->FCad_ClienteSAT->EmEdicao());
}

class AssinaturaSAT : public ClienteSAT {
protected:
    void SetUp() override
    {
        ClienteSAT::SetUp();
        ASSERT_NO_FATAL_FAILURE(FCertificado.Criar());
        TInstallSettings::Set(u"CNPJ_SOFTWARE_HOUSE"_s, u"11.222.333/0001-81"_s);
        Executar({ "update CADASTRO_CLIENTE_SAT set CNPJ = null, TIPO_CNPJ = 0 where ID = 1" });
    }

    void TearDown() override
    {
        TInstallSettings::Remove(u"CNPJ_SOFTWARE_HOUSE"_s);
        ClienteSAT::TearDown();
    }

    QString Campo(const char *pCampo) const
    {
        return FJanela->FCad_ClienteSAT->Campo(QString::fromLatin1(pCampo))->AsString();
    }

    TestCadastro::TCertificadoCasa FCertificado;
};

TEST_F(AssinaturaSAT, ASignatureIsStoredOnlyWhileEditingAndCancelarDiscardsIt)
{
    Abrir(40);
    TestSupport::TRespostasModais dialogos;
    QString mostrada;
    bool podiaGerar = true;
    dialogos.Adicionar([&](QWidget &pJanela) {
        auto &dialogo = dynamic_cast<TfOtr_ClienteAssinaturaAC &>(pJanela);
        mostrada = dialogo.Memo_Assinatura->toPlainText();
        podiaGerar = dialogo.Btn_Gerar->isEnabled();
        QTest::keyClick(&pJanela, Qt::Key_Escape);
    });
    Clicar(Pagina().BtnSat_GerarAssinatura);
    ASSERT_TRUE(QTest::qWaitFor([&] { return dialogos.Esgotadas(); }));
    EXPECT_EQ(mostrada, u"GUARDADA=="_s);
    EXPECT_FALSE(podiaGerar);
    EXPECT_FALSE(FJanela->FCad_ClienteSAT->EmEdicao()) << "viewing changes nothing";
    EXPECT_EQ(FJanela->FCad_ClienteSAT->Campo(u"TIPO_CNPJ"_s)->AsInteger(), 0);

    Clicar(Pagina().BtnSAT_Editar);
    dialogos.Adicionar([&](QWidget &pJanela) {
        auto &dialogo = dynamic_cast<TfOtr_ClienteAssinaturaAC &>(pJanela);
        QTest::mouseClick(dialogo.Btn_Gerar, Qt::LeftButton);
        QTest::keyClick(&pJanela, Qt::Key_Escape);
    });
    Clicar(Pagina().BtnSat_GerarAssinatura);
    ASSERT_TRUE(QTest::qWaitFor([&] { return dialogos.Esgotadas(); }));
    EXPECT_TRUE(FCertificado.Confere(u"1122233300018133000167000101"_s, Campo("ASSINATURA_AC")))
        << Campo("ASSINATURA_AC").toStdString();
    EXPECT_EQ(Campo("CNPJ"), u"33.000.167/0001-01"_s);
    EXPECT_EQ(FJanela->FCad_ClienteSAT->Campo(u"TIPO_CNPJ"_s)->AsInteger(), 1);
    EXPECT_EQ(dialogos.Inesperados, 0);

    Respostas << true;
    Clicar(Pagina().BtnSAT_Cancelar);
    EXPECT_EQ(Campo("ASSINATURA_AC"), u"GUARDADA=="_s);
    EXPECT_TRUE(FJanela->FCad_ClienteSAT->Campo(u"CNPJ"_s)->IsNull());
    EXPECT_EQ(FJanela->FCad_ClienteSAT->Campo(u"TIPO_CNPJ"_s)->AsInteger(), 0);
    EXPECT_EQ(Texto("select ASSINATURA_AC from CADASTRO_CLIENTE_SAT where ID = 1"), u"GUARDADA=="_s);
}

// ---- authorisations -----------------------------------------------------------------------------

class AutorizacaoCliente : public TBasePaginasCliente {
protected:
    void SetUp() override
    {
        TBasePaginasCliente::SetUp();
        ASSERT_TRUE(FPasta.isValid());
        TPN_Sistema::InstalarAbridor([this](const QUrl &pUrl) {
            Abertos << pUrl.toLocalFile();
            return true;
        });
    }

    void TearDown() override
    {
        TPN_Sistema::InstalarAbridor({});
        TDialogoArquivo::InstalarAbertura({});
        TBasePaginasCliente::TearDown();
    }

    TClienteSuporteAutorizacao &Pagina() const { return *FJanela->Autorizacao; }

    QTemporaryDir FPasta;
    QStringList Abertos;
};

TEST_F(AutorizacaoCliente, ANewOneNeedsAFileAndAnotherUsersOneCannotBeEdited)
{
    Abrir(40);
    TClienteSuporteAutorizacao &p = Pagina();
    EXPECT_FALSE(p.Btn_AutorizacaoGravar->isEnabled());
    EXPECT_FALSE(p.DBCmbBox_AutorizacaoOperacao->isEnabled());
    Clicar(p.Btn_AutorizacaoNovo);
    EXPECT_TRUE(p.DBCmbBox_AutorizacaoOperacao->hasFocus());
    EXPECT_FALSE(p.Btn_AutorizacaoAnexoAbrir->isEnabled());
    Digitar(p.DBMemo_AutorizacaoServico, u"Troca de CFOP"_s);
    Clicar(p.Btn_AutorizacaoGravar);
    EXPECT_TRUE(Contem(Perguntas, u"Por favor, selecione o arquivo."_s))
        << Perguntas.join(u'|').toStdString();
    EXPECT_TRUE(p.Btn_AutorizacaoGravar->isEnabled());
    const QString arquivo = FPasta.filePath(u"assinada.pdf"_s);
    QFile escrita(arquivo);
    ASSERT_TRUE(escrita.open(QIODevice::WriteOnly));
    escrita.write("%PDF");
    escrita.close();
    TDialogoArquivo::InstalarAbertura([arquivo](auto &&...) { return arquivo; });
    QTest::keyClick(p.BtnEd_Arquivo, Qt::Key_F5);
    EXPECT_EQ(p.BtnEd_Arquivo->text(), arquivo);
    Clicar(p.Btn_AutorizacaoGravar);
    EXPECT_EQ(
        Texto("select ARQUIVO_DESCRICAO || '/' || FK_USUARIO || '/' || FK_CADASTRO from CADASTRO_AUTORIZACAO "
              "where ID > 10"),
        u"assinada.pdf/8/40"_s);
    EXPECT_TRUE(p.Btn_AutorizacaoNovo->isEnabled());
    EXPECT_TRUE(p.BtnEd_Arquivo->text().isEmpty());

    ASSERT_TRUE(FJanela->FCad_Autorizacao->DtSet()->Locate(u"ID"_s, { Variant(1) }));
    Clicar(p.Btn_AutorizacaoEditar);
    EXPECT_TRUE(Contem(Perguntas, u"Não é possivel alterar um registo de outro usuario!"_s));
    EXPECT_FALSE(p.Btn_AutorizacaoGravar->isEnabled());
}

TEST_F(AutorizacaoCliente, AnAttachmentOpensUnderTheLastPartOfItsStoredName)
{
    Abrir(40);
    ASSERT_TRUE(FJanela->FCad_Autorizacao->DtSet()->Locate(u"ID"_s, { Variant(1) }));
    Clicar(Pagina().Btn_AutorizacaoAnexoAbrir);
    ASSERT_EQ(Abertos.size(), 1);
    EXPECT_TRUE(Abertos.at(0).startsWith(TPN_Sistema::GetTempDir())) << Abertos.at(0).toStdString();
    EXPECT_TRUE(Abertos.at(0).endsWith(u"/antigo.pdf"_s)) << Abertos.at(0).toStdString();
}

} // namespace
