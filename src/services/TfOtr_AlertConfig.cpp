#include "services/TfOtr_AlertConfig.h"

#include "access/TPN_Mensagem.h"
#include "core/TColorTypes.h"
#include "core/TPN_Geral.h"
#include "core/TTipoComum.h"
#include "widgets/TPNControles.h"
#include "services/TAlertTipo.h"
#include "services/TOtr_GlobalAlert.h"
#include "ui_vcl/toolkit/TPN_Interface.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int kColunas = 3;

TPNCheckBox *Caixa(QWidget *pParent, const QString &pNome, const QString &pTexto)
{
    auto *caixa = new TPNCheckBox(pParent);
    caixa->setObjectName(pNome);
    caixa->setText(pTexto);
    return caixa;
}

TPNButton *Botao(QWidget *pParent, const QString &pNome, const QString &pTexto)
{
    auto *botao = new TPNButton(pParent);
    botao->setObjectName(pNome);
    botao->setText(pTexto);
    return botao;
}

} // namespace

TfOtr_AlertConfig::TfOtr_AlertConfig(QWidget *pOwner)
    : TPNForm(pOwner)
{
    setObjectName(u"fOtr_AlertConfig"_s);
    SetCaption(u"Configuração de Alertas"_s);
    SetBorderStyle(TFormBorderStyle::bsNone);
    SetPosition(TPosition::poMainFormCenter);
    setWindowOpacity(250.0 / 255.0);
    resize(590, 260);
    auto *coluna = new QVBoxLayout(this);
    auto *topo = new QWidget(this);
    topo->setObjectName(u"Pnl_Topo"_s);
    auto *linhaTopo = new QHBoxLayout(topo);
    ChkBox_Active = Caixa(topo, u"ChkBox_Active"_s, u"Ativar Alertas"_s);
    ChkBox_Som = Caixa(topo, u"ChkBox_Som"_s, u"Ativar Som"_s);
    linhaTopo->addWidget(ChkBox_Active);
    linhaTopo->addWidget(ChkBox_Som);
    linhaTopo->addStretch(1);
    ChkGrp_Alertas = new TPNGroupBox(this);
    ChkGrp_Alertas->setObjectName(u"ChkGrp_Alertas"_s);
    auto *rodape = new QWidget(this);
    rodape->setObjectName(u"Pnl_Rodape"_s);
    auto *linhaRodape = new QHBoxLayout(rodape);
    linhaRodape->addStretch(1);
    Btn_Cancelar = Botao(rodape, u"Btn_Cancelar"_s, u"Cancelar"_s);
    Btn_Confirmar = Botao(rodape, u"Btn_Confirmar"_s, u"Confirmar"_s);
    linhaRodape->addWidget(Btn_Cancelar);
    linhaRodape->addWidget(Btn_Confirmar);
    coluna->addWidget(topo);
    coluna->addWidget(ChkGrp_Alertas, 1);
    coluna->addWidget(rodape);
    TPN_Interface::SetupInterface(this);
    TOtr_GlobalAlert &servico = TOtr_GlobalAlert::getInstance();
    ChkBox_Active->setChecked(servico.GetConfigGeral());
    ChkBox_Som->setChecked(servico.SomAtivo());
    MontarTipos();
    AtualizarGrupo();
    const TColor fundo = CoresSistema().CorNotificacao;
    setStyleSheet(u"TfOtr_AlertConfig, QGroupBox, #Pnl_Topo, #Pnl_Rodape { background: %1; }"
                  "QCheckBox, QGroupBox { color: white; font-family: 'Segoe UI'; }"
                  "QPushButton { background: %2; color: white; }"_s.arg(
                      ColorToQColor(fundo).name(), ColorToQColor(TPN_Geral::ClareiaCor(fundo, 20)).name()));
    connect(ChkBox_Active, &QCheckBox::clicked, this, &TfOtr_AlertConfig::AtualizarGrupo);
    connect(ChkBox_Som, &QCheckBox::clicked, this, &TfOtr_AlertConfig::AtualizarGrupo);
    connect(Btn_Confirmar, &QPushButton::clicked, this, [this] {
        try {
            Btn_ConfirmarClick();
        } catch (const std::exception &e) {
            TPN_Interface::ExceptionShow(this, e);
        }
    });
    connect(Btn_Cancelar, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
    OnKeyDown = [this](QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift) {
        TPN_Interface::KeyDown(Sender, Key, Shift, false);
    };
}

void TfOtr_AlertConfig::MontarTipos()
{
    TOtr_GlobalAlert &servico = TOtr_GlobalAlert::getInstance();
    auto *grade = new QGridLayout(ChkGrp_Alertas);
    const int sistema = TPN_Interface::SistemaAtual();
    for (const TAlertConfig &tipo : servico.LoadCentral()) {
        if (!AlertTipoAplica(tipo.FTipo, sistema))
            continue;
        auto *caixa
            = Caixa(ChkGrp_Alertas, u"ChkTipo_%1"_s.arg(tipo.FTipo), AlertTipoInfo()[tipo.FTipo].Caption);
        caixa->setProperty("Tag", tipo.FTipo);
        caixa->setChecked(servico.GetConfig(tipo.FTipo));
        const int n = int(Tipos.size());
        grade->addWidget(caixa, n / kColunas, n % kColunas);
        Tipos << caixa;
    }
}

void TfOtr_AlertConfig::AtualizarGrupo()
{
    ChkGrp_Alertas->setEnabled(ChkBox_Active->isChecked());
}

void TfOtr_AlertConfig::Btn_ConfirmarClick()
{
    const bool ativo = ChkBox_Active->isChecked();
    if (!ativo && !TPN_Mensagem::Confirmacao(u"Deseja realmente desativar TODOS os alertas?"_s))
        return;
    TOtr_GlobalAlert &servico = TOtr_GlobalAlert::getInstance();
    servico.SetConfigGeral(ativo);
    servico.SetSomAtivo(ChkBox_Som->isChecked());
    for (TPNCheckBox *caixa : Tipos) {
        const int tipo = caixa->property("Tag").toInt();
        if (!AlertTipoIsento(tipo))
            servico.SetConfig(tipo, caixa->isChecked() && ativo);
    }
    SetModalResult(mrOk);
}
