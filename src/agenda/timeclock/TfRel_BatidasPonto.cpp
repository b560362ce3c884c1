#include "agenda/timeclock/TfRel_BatidasPonto.h"

#include "agenda/timeclock/TDMRel_CartaoPontoPortaria1510.h"
#include "agenda/timeclock/TPontoTextos.h"
#include "config/TSysCfg.h"
#include "config/TSysCfgGlobals.h"
#include "core/TDadosGerais.h"
#include "core/TExceptions.h"
#include "data/TAbsDataBase.h"
#include "data/TBaseDadosPadrao.h"
#include "lookup/catalogue/TPN_Consulta.h"
#include "ui_vcl/toolkit/TPN_Interface.h"
#include "ui_vcl/toolkit/TPN_InterfaceProtegido.h"
#include "ui_vcl/toolkit/TPN_Layout.h"
#include "widgets/TPNControles.h"

#include <QKeyEvent>
#include <QRegularExpressionValidator>

#include <memory>

using namespace Qt::StringLiterals;
using namespace TPN_Layout;

QPointer<TfRel_BatidasPonto> fRel_BatidasPonto;

TfRel_BatidasPonto::TfRel_BatidasPonto(QWidget *pParent)
    : TfRel_(pParent)
{
    setObjectName(u"fRel_BatidasPonto"_s);
    SetCaption(u"Batidas do Ponto"_s);
    Montar();
    fRel_BatidasPonto = this;
}

TfRel_BatidasPonto::~TfRel_BatidasPonto() = default;

void TfRel_BatidasPonto::Montar()
{
    TPN_Layout::Montar(this,
        Coluna {
            Grade {
                { u"Empresa"_s, Kit(BtnEd_Empresa, u"BtnEd_Empresa"_s),
                    Kit(Lbl_Empresa, u"Lbl_Empresa"_s).Ocupar(1, 2) },
                { u"Funcionário"_s, Kit(BtnEd_Funcionario, u"BtnEd_Funcionario"_s),
                    Kit(Lbl_Funcionario, u"Lbl_Funcionario"_s).Ocupar(1, 2) },
                { u"Apuração"_s, Kit(BtnEd_Apuracao, u"BtnEd_Apuracao"_s),
                    Kit(Lbl_Apuracao, u"Lbl_Apuracao"_s),
                    Kit(Lbl_ApuracaoEmpresa, u"Lbl_ApuracaoEmpresa"_s) },
            },
            Linha { Estica(), Kit(Btn_Gerar, u"Btn_Gerar"_s).Texto(u"Gerar"_s) },
            Estica(),
        });
    RegistrarConsulta(BtnEd_Empresa, Lbl_Empresa, [] { return TPN_Consulta::Empresa(QString()); },
        { u"CADASTRO"_s, u"ID"_s, u"RAZAO_SOCIAL"_s, u"CHK_EMPRESA ='S'"_s });
    RegistrarConsulta(BtnEd_Funcionario, Lbl_Funcionario,
        [this] { return TPN_Consulta::Funcionario(u"Cad.FK_EMPRESA = %1"_s.arg(Chave(BtnEd_Empresa))); },
        { u"CADASTRO"_s, u"ID"_s, u"RAZAO_SOCIAL"_s, u"CHK_FUNCIONARIO ='S'"_s });
    TPN_Interface::setLink(Lbl_Empresa, BtnEd_Empresa, TRelDinamicoTipoLkp::RelDinTpLkp_Empresa);

    // The tally box shows two labels, the period and the tally's company.
    BtnEd_Apuracao->setValidator(
        new QRegularExpressionValidator(QRegularExpression(u"[0-9]*"_s), BtnEd_Apuracao));
    BtnEd_Apuracao->OnButtonClick
        = [this](QObject *) { ExecutarProtegido(this, [this] { PesquisarApuracao(); }); };
    BtnEd_Apuracao->OnExit = [this](QObject *) { ExitApuracao(); };
    BtnEd_Apuracao->installEventFilter(this);
    RegistrarGerar(Btn_Gerar, [this] { Btn_GerarClick(); });
}

void TfRel_BatidasPonto::showEvent(QShowEvent *pEvento)
{
    TfRel_::showEvent(pEvento);
    if (!FMostrada) {
        FMostrada = true;
        ExecutarProtegido(this, [this] { FormShow(); });
    }
}

bool TfRel_BatidasPonto::eventFilter(QObject *pObjeto, QEvent *pEvento)
{
    if (pObjeto == BtnEd_Apuracao && pEvento->type() == QEvent::KeyPress
        && static_cast<QKeyEvent *>(pEvento)->key() == Qt::Key_F5) {
        ExecutarProtegido(this, [this] { PesquisarApuracao(); });
        return true;
    }
    return TfRel_::eventFilter(pObjeto, pEvento);
}

int TfRel_BatidasPonto::UltimaApuracao(int pEmpresa)
{
    const Variant id = TBaseDadosPadrao::BD()->GetLookup(Variant(pEmpresa), u"FK_EMPRESA"_s,
        u"REPN_APURACAO"_s, u"FIRST 1 ID"_s, u"0 = 0 ORDER BY DATA_INI DESC"_s, nullptr, false);
    return id.IsNullOrEmpty() ? 0 : id.AsInteger();
}

QString TfRel_BatidasPonto::TextoPeriodo(TDateTime pInicio, TDateTime pFim)
{
    return TPontoTextos::DataSemZeros(pInicio) + u" à "_s + TPontoTextos::DataSemZeros(pFim);
}

void TfRel_BatidasPonto::FormShow()
{
    const TSysCfgGeral &geral = GSysCfg().Geral;
    BtnEd_Empresa->setEnabled(
        geral.ControleEmpresaPadrao == TControlaEmpresaPadrao::TCtlEmp_Usuario_Parametros);
    const int empresa = GSysCfg().Geral.CfgDefault().EmpresaId;
    if (empresa != 0) {
        TPN_Interface::SetValue(BtnEd_Empresa, Variant(empresa));
        ExitShowPesquisa(BtnEd_Empresa);
    }
    if (Chave(BtnEd_Empresa) != 0) {
        const int apuracao = UltimaApuracao(Chave(BtnEd_Empresa));
        if (apuracao != 0)
            TPN_Interface::SetValue(BtnEd_Apuracao, Variant(apuracao));
        ExitApuracao();
    }
    BtnEd_Funcionario->setEnabled(false);
    BtnEd_Empresa->setEnabled(false);
    const Variant funcionario = TDadosGerais::getInstance().UsuarioAtual().Funcionario;
    if (!funcionario.IsNullOrEmpty() && funcionario.AsInteger() != 0) {
        TPN_Interface::SetValue(BtnEd_Funcionario, funcionario);
        ExitShowPesquisa(BtnEd_Funcionario);
        const Variant empresaFuncionario = TBaseDadosPadrao::BD()->GetLookup(
            funcionario, u"ID"_s, u"CADASTRO"_s, u"FK_EMPRESA"_s, QString(), nullptr, true);
        if (!empresaFuncionario.IsNullOrEmpty() && empresaFuncionario.AsInteger() != 0) {
            TPN_Interface::SetValue(BtnEd_Empresa, empresaFuncionario);
            ExitShowPesquisa(BtnEd_Empresa);
        }
    }
    TPN_Interface::SetFocus(Chave(BtnEd_Apuracao) != 0 ? static_cast<QWidget *>(Btn_Gerar) : BtnEd_Apuracao);
}

void TfRel_BatidasPonto::ExitApuracao()
{
    const int apuracao = Chave(BtnEd_Apuracao);
    QList<Variant> valores;
    if (apuracao != 0)
        valores = TBaseDadosPadrao::BD()->GetLookup(Variant(apuracao), u"RA.ID"_s,
            u"REPN_APURACAO RA inner join CADASTRO EMP on (EMP.ID = RA.FK_EMPRESA)"_s,
            QStringList { u"RA.DATA_INI"_s, u"RA.DATA_FIM"_s, u"EMP.RAZAO_SOCIAL"_s }, QString(), nullptr,
            false);
    if (valores.size() == 3 && !valores[0].IsNull() && !valores[1].IsNull() && !valores[2].IsNullOrEmpty()) {
        Lbl_Apuracao->setText(TextoPeriodo(valores[0].AsDateTime(), valores[1].AsDateTime()));
        Lbl_ApuracaoEmpresa->setText(valores[2].AsString());
        return;
    }
    BtnEd_Apuracao->clear();
    Lbl_Apuracao->clear();
    Lbl_ApuracaoEmpresa->clear();
}

void TfRel_BatidasPonto::PesquisarApuracao()
{
    const int empresa = Chave(BtnEd_Empresa);
    if (empresa == 0)
        throw TExceptionValidacao(u"Por favor, preencha a empresa!"_s);
    const int escolhida = TPN_Consulta::Apuracao(u"Cad.ID = %1"_s.arg(empresa));
    if (escolhida == 0)
        return;
    TPN_Interface::SetValue(BtnEd_Apuracao, Variant(escolhida));
    if (BtnEd_Apuracao->hasFocus())
        MoverFocoAdiante(this);
    else
        ExitApuracao();
}

void TfRel_BatidasPonto::Btn_GerarClick()
{
    if (Chave(BtnEd_Empresa) == 0)
        throw TExceptionValidacao(u"Selecione a Empresa"_s);
    if (Chave(BtnEd_Apuracao) == 0)
        throw TExceptionValidacao(u"Selecione a Apuração"_s);
    // An empty employee list means every employee: this screen prints only the user's own card.
    if (Chave(BtnEd_Funcionario) == 0)
        throw TExceptionValidacao(
            u"Usuário sem funcionário vinculado: o cartão ponto é emitido apenas para o "
            "próprio funcionário."_s);
    auto modulo = std::make_unique<TDMRel_CartaoPontoPortaria1510>();
    modulo->EmpID = Chave(BtnEd_Empresa);
    modulo->Apuracao = Chave(BtnEd_Apuracao);
    modulo->UserID = { Chave(BtnEd_Funcionario) };
    // A failure before the hand-over frees the module here; once handed over, the preview owns it.
    modulo->Gerar();
    modulo.release();
}
