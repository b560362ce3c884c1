#include "dashboards/home/TOtr_MostraAtualizacoes.h"

#include "access/TOtr_Consulta.h"
#include "core/TInstallSettings.h"
#include "integrations/T_Navegador.h"
#include "ui_vcl/toolkit/TPN_Interface.h"

#include <memory>

using namespace Qt::StringLiterals;

namespace {

const QString kSecao = u"MOSTRA_ATUALIZACOES"_s;

// The site's address without a trailing '/', so the fixed path can follow it.
QString SiteDaCasa()
{
    QString site
        = TInstallSettings::Get(u"LINK_SITE_NORVIA"_s, u"https://www.norviasistemas.com.br"_s).trimmed();
    while (site.endsWith(QLatin1Char('/')))
        site.chop(1);
    return site;
}

} // namespace

TfOtr_MostraAtualizacoes::TfOtr_MostraAtualizacoes(QWidget *AOwner)
    : TPNForm(AOwner)
{
    setObjectName(u"fOtr_MostraAtualizacoes"_s);
    setWindowFlag(Qt::Dialog);
    setWindowFlag(Qt::WindowSystemMenuHint, false);
    setWindowFlag(Qt::WindowCloseButtonHint, false);
    SetBorderStyle(TFormBorderStyle::bsSingle);
    SetBorderIcons(0);
    SetPosition(TPosition::poScreenCenter);
    setFixedSize(400, 74);
    Lbl_Pergunta = Criar<TPNLabel>(u"Lbl_Pergunta"_s);
    Lbl_Pergunta->setText(u"Deseja visualizar as alterações dessa nova versão? "_s);
    Lbl_Pergunta->setGeometry(8, 8, 384, 20);
    Btn_Sim = Criar<TPNButton>(u"Btn_Sim"_s);
    Btn_Sim->setText(u"Sim"_s);
    Btn_Sim->setGeometry(8, 38, 90, 28);
    Btn_Nao = Criar<TPNButton>(u"Btn_Nao"_s);
    Btn_Nao->setText(u"Não"_s);
    Btn_Nao->setGeometry(104, 38, 90, 28);
    Btn_MaisTarde = Criar<TPNButton>(u"Btn_MaisTarde"_s);
    Btn_MaisTarde->setText(u"Lembrar Mais Tarde"_s);
    Btn_MaisTarde->setGeometry(242, 38, 150, 28);
    connect(Btn_Sim, &QPushButton::clicked, this, [this] { SetModalResult(mrYes); });
    connect(Btn_Nao, &QPushButton::clicked, this, [this] { SetModalResult(mrNo); });
    connect(Btn_MaisTarde, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
    TPN_Interface::SetupInterface(this);
}

QString TOtr_MostraAtualizacoes::GetVersaoAtual(const TVersaoSistema &pVersao)
{
    return u"%1.%2.%3"_s.arg(pVersao.MajorVersion)
        .arg(pVersao.MinorVersion, 2, 10, QLatin1Char('0'))
        .arg(pVersao.Release, 2, 10, QLatin1Char('0'));
}

QString TOtr_MostraAtualizacoes::GetVersaoAtual()
{
    return GetVersaoAtual(TPN_Versao::GetCurrentVersion());
}

QString TOtr_MostraAtualizacoes::GetUrlUtimaVersao(const QString &pVersao)
{
    return SiteDaCasa() + u"/category/alteracoes-de-versoes/versao-"_s
        + QString(pVersao).replace(QLatin1Char('.'), QLatin1Char('-')) + QLatin1Char('/');
}

QString TOtr_MostraAtualizacoes::GetUrlUtimaVersao()
{
    return GetUrlUtimaVersao(GetVersaoAtual());
}

TModalResult TOtr_MostraAtualizacoes::ShowAtualizacoes(const QString &pVersao)
{
    if (TOtr_Consulta::GetIniStr(kSecao, pVersao, u"N"_s) != u"N"_s)
        return mrNo;
    const std::unique_ptr<TfOtr_MostraAtualizacoes> dialogo(new TfOtr_MostraAtualizacoes());
    const TModalResult resultado = dialogo->ShowModal();
    if (resultado == mrYes) {
        TOtr_Consulta::SetIniStr(kSecao, pVersao, u"S"_s);
        T_Navegador::SetBrowserForm(u"Atualizações Da Ultima Versão"_s, GetUrlUtimaVersao(pVersao));
    } else if (resultado == mrNo)
        TOtr_Consulta::SetIniStr(kSecao, pVersao, u"S"_s);
    return resultado;
}

TModalResult TOtr_MostraAtualizacoes::ShowAtualizacoes()
{
    return ShowAtualizacoes(GetVersaoAtual());
}
